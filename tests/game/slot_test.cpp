// A puzzle's saved slot: damaged values of every kind read as the default, sound ones as saved,
// and a write puts back what a read takes.
#include <gtest/gtest.h>

#include "game/tables/slot.hpp"

using game::Json;
using game::Slot;
namespace slots = game::slots;

namespace {

// Three heights of 1 to 4, the default 4 each; a height out of range reads as its default.
Slot<std::vector<int>> heights() {
    // The lambda gets the stored number and the default of the same position. A fraction equals
    // none of the four heights, so 2.5 in the middle gives 3, the default there, and is not cut to
    // 2.
    return {"heights", {4, 3, 4}, slots::numbers<int>(3, [](double v, int fallback) {
                return v == 1 || v == 2 || v == 3 || v == 4 ? static_cast<int>(v) : fallback;
            })};
}

struct Case {
    const char* what;
    Json saved;  // null: the key is missing
    std::vector<int> reads;
};

TEST(Slot, ANumberListReadsAsTheDefaultWholeOrMendsEachEntry) {
    // A wrong type, length or non-number entry costs the whole list: {1, "2", 3} reads as {4, 3,
    // 4}, with the sound 1 lost too. A number that is merely refused costs only its own place: {0,
    // 2, 5} reads as {4, 2, 4}.
    const Case cases[] = {
        {"missing", nullptr, {4, 3, 4}},
        {"a number", 2, {4, 3, 4}},
        {"a string", "1,2,3", {4, 3, 4}},
        {"an object", {{"a", 1}}, {4, 3, 4}},
        {"too short", {1, 2}, {4, 3, 4}},
        {"too long", {1, 2, 3, 4}, {4, 3, 4}},
        {"a string inside", {1, "2", 3}, {4, 3, 4}},
        {"a null inside", {1, nullptr, 3}, {4, 3, 4}},
        {"a list inside", {1, Json::array({2}), 3}, {4, 3, 4}},
        {"a boolean inside", {1, true, 3}, {4, 3, 4}},
        {"out of range entries", {0, 2, 5}, {4, 2, 4}},
        {"a fraction", {1, 2.5, 3}, {1, 3, 3}},
        {"a negative", {-1, 2, 3}, {4, 2, 3}},
        {"sound", {1, 2, 3}, {1, 2, 3}},
        {"sound, as floats", {1.0, 2.0, 3.0}, {1, 2, 3}},
    };
    const auto slot = heights();
    for (const auto& c : cases) {
        // The unrelated key keeps this a table even in the row where the slot's own key is left
        // out.
        Json settings = {{"other", 1}};
        if (!c.saved.is_null()) settings["heights"] = c.saved;
        EXPECT_EQ(slot.read(settings), c.reads) << c.what;
    }
}

TEST(Slot, SettingsThatAreNoTableReadAsTheDefault) {
    const auto slot = heights();
    // The bare array has the right length and sound heights, yet it must not be taken for the list
    // itself.
    for (const Json& settings : {Json(nullptr), Json::array({1, 2, 3}), Json("heights")})
        EXPECT_EQ(slot.read(settings), (std::vector<int>{4, 3, 4})) << settings.dump();
}

TEST(Slot, AListOfAnyLengthKeepsItsLengthAndGivesEntriesPastTheDefaultADefaultMadeOne) {
    // Here 0 as the length accepts a list of any size. The default is empty, so no position has a
    // default entry and the fallback is int's own 0, as for the -2 below.
    const Slot<std::vector<int>> slot{"inputs", {}, slots::numbers<int>(0, [](double v, int fallback) {
                                          return v >= 0 ? static_cast<int>(v) : fallback;
                                      })};
    EXPECT_EQ(slot.read({{"inputs", {3, -2, 1, 4, 2}}}), (std::vector<int>{3, 0, 1, 4, 2}));
    EXPECT_EQ(slot.read({{"inputs", Json::array()}}), std::vector<int>{});
    EXPECT_EQ(slot.read({{"inputs", {1, "x"}}}), std::vector<int>{});
}

TEST(Slot, MarksCountOnlyAStoredOne) {
    const Slot<std::vector<int>> slot{"marks", {0, 0, 0, 0}, slots::marks(4)};
    EXPECT_EQ(slot.read({{"marks", {1, 0, 2, 1.0}}}), (std::vector<int>{1, 0, 0, 1}));
    // The boolean is what loses the leading 1: it is no number, so the whole list falls back,
    // while -1 and 0.5 alone would just read as 0.
    EXPECT_EQ(slot.read({{"marks", {1, -1, 0.5, true}}}), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(slot.read({{"marks", {1, 1, 1}}}), (std::vector<int>{0, 0, 0, 0}));
}

TEST(Slot, StringsAndPointsReadAsTheDefaultWhenAnyEntryIsOfAnotherShape) {
    const std::vector<std::string> cells{"a", "", "b"};
    const Slot<std::vector<std::string>> board{"board", cells, slots::strings(3)};
    // An empty string is a sound entry and keeps its place.
    EXPECT_EQ(board.read({{"board", {"b", "a", ""}}}), (std::vector<std::string>{"b", "a", ""}));
    for (const Json& damaged : {Json::array({"b", "a"}), Json::array({"b", "a", 1}), Json::array({"b", "a", nullptr}), Json("bab")})
        EXPECT_EQ(board.read({{"board", damaged}}), cells) << damaged.dump();

    const std::vector<engine::Point> homes{{1, 2}, {3, 4}};
    const Slot<std::vector<engine::Point>> pieces{"pieces", homes, slots::points(2), slots::pointsOf};
    const auto read = pieces.read({{"pieces", {{5, 6.5}, {7, 8}}}});
    // Stops the test here on a wrong size, since the lines below index both points.
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].y, 6.5);
    EXPECT_EQ(read[1].x, 7);
    // The first point is sound in every row and is still dropped with the rest.
    for (const Json& damaged : {Json::array({{5, 6}}), Json::array({{5, 6}, {7}}), Json::array({{5, 6}, {7, 8, 9}}),
                                Json::array({{5, 6}, {7, "8"}}), Json::array({{5, 6}, 7})}) {
        const auto p = pieces.read({{"pieces", damaged}});
        // The size is tested first, so a short result fails without being indexed.
        EXPECT_TRUE(p.size() == 2 && p[0].x == 1 && p[1].y == 4) << damaged.dump();
    }
}

TEST(Slot, AWholeValueCheckRefusesWhatEachEntryWouldPass) {
    // Two tiles in one place: every entry is a place, the whole is not a layout.
    const auto distinct = [](const std::vector<int>& v) { return v.size() < 2 || v[0] != v[1]; };
    // The entry function accepts every number, so only the check on the finished list can turn {2,
    // 2} into the default.
    const Slot<std::vector<int>> slot{"tiles", {1, 2},
                                      slots::onlyIf<std::vector<int>>(slots::numbers<int>(2, [](double v, int) { return int(v); }), distinct)};
    EXPECT_EQ(slot.read({{"tiles", {2, 1}}}), (std::vector<int>{2, 1}));
    EXPECT_EQ(slot.read({{"tiles", {2, 2}}}), (std::vector<int>{1, 2}));
}

TEST(Slot, AWriteReplacesOnlyItsEntryAndWholeNumbersStayWhole) {
    // The old entry is of the wrong type, and the write must replace it all the same.
    Json settings = {{"other", "kept"}, {"heights", "damaged"}};
    heights().write(settings, {1, 2, 3});
    EXPECT_EQ(settings.dump(), R"({"heights":[1,2,3],"other":"kept"})");
    EXPECT_EQ(heights().read(settings), (std::vector<int>{1, 2, 3}));

    // The text is compared because 90 and 90.0 are equal as numbers and differ only when dumped.
    EXPECT_EQ(slots::numbersOf({90, 22.5, -45, 0}).dump(), "[90,22.5,-45,0]");
    EXPECT_EQ(slots::pointsOf({{562, 427.5}}).dump(), "[[562,427.5]]");
}

}  // namespace
