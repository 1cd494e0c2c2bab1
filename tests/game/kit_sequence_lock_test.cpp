#include <gtest/gtest.h>

#include "game/scenes/kit/sequence_lock.hpp"
#include "tests/support/play.hpp"

using namespace testing_support;

namespace {

struct Member {
    const char* name;
    const char* stateKey;
    std::vector<int> code;
    const char* solvedFlag;
};

// The five locks of the tree huts and the temple, as the scenes that use them rely on.
const std::vector<Member> kMembers = {
    {"ropes", "puzzleHut1InsideCabinet", {1, 3, 2, 1}, "hut1InsideCabinetPuzzleSolved"},
    {"piano", "puzzleHut1InsidePiano", {6, 7, 8, 8, 3, 2}, "hut1InsidePianoPuzzleSolved"},
    {"gongs", "puzzleHutAltarGong", {1, 1, 2, 3, 2, 3}, "hutAltarGongPuzzleSolved"},
    {"hoops", "puzzleTempleCourtPuzzle1", {2, 2, 1, 2, 2}, "templeCourtPuzzle1Solved"},
    {"buttons", "puzzleTemplePoolRoom1", {4, 4, 1, 3}, "templePoolRoom1PuzzleSolved"},
};

TEST(KitSequenceLock, EachMemberOpensOnItsOwnCodeAfterAWrongStart) {
    ASSERT_EQ(game::kit::sequenceLockMembers().size(), kMembers.size());
    for (const auto& m : kMembers) {
        SCOPED_TRACE(m.name);
        const auto& spec = game::kit::sequenceLockMember(m.name);
        EXPECT_EQ(spec.stateKey, m.stateKey);
        EXPECT_STREQ(spec.solvedFlag.name(), m.solvedFlag);
        GameHarness h;
        // Its key starts as the empty list the defaults give.
        EXPECT_EQ(h.settings()[m.stateKey], Json::array());
        game::kit::SequenceLock lock(h.game(), spec);
        // The last input of the code, first: a wrong start that the code then pushes out.
        EXPECT_FALSE(lock.record(m.code.back()));
        for (size_t i = 0; i < m.code.size(); ++i) EXPECT_EQ(lock.record(m.code[i]), i + 1 == m.code.size()) << i;
        EXPECT_EQ(h.saved("table_settings.json")[m.stateKey], Json(m.code));
    }
}

TEST(KitSequenceLock, OnceSolvedTheCodeNeverOpensItAgain) {
    GameHarness h(seeded({{"hutAltarGongPuzzleSolved", true}}));
    game::kit::SequenceLock lock(h.game(), game::kit::sequenceLockMember("gongs"));
    EXPECT_TRUE(lock.solved());
    for (int k : {1, 1, 2, 3, 2, 3}) EXPECT_FALSE(lock.record(k));
    // The inputs are still kept: solving clears nothing.
    EXPECT_EQ(lock.inputs(), (std::vector<int>{1, 1, 2, 3, 2, 3}));
}

TEST(KitSequenceLock, AnUnknownMemberIsAnError) {
    EXPECT_THROW(game::kit::sequenceLockMember("harp"), std::out_of_range);
}

}  // namespace
