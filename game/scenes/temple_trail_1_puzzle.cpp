// The trail puzzle beside the sparks: sliding tiles that bring three symbols to the right-hand
// column, then three knobs turned to their marks.
#include <algorithm>
#include <array>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/board_drop.hpp"
#include "game/scenes/kit/dial.hpp"
#include "game/tables/defaults.hpp"

namespace game {
namespace {

constexpr int kCells = 25;
constexpr double kPitch = 100, kLeft = 269, kTop = 182;
const std::array<engine::Point, 3> kKnobs = {{{271, 272}, {753, 272}, {509, 485}}};
// Each knob's window, open at both ends.
const std::array<std::pair<double, double>, 3> kWindows = {{{300, 330}, {75, 105}, {210, 240}}};

engine::Point cellCentre(int cell) { return {kLeft + (cell - 1) % 5 * kPitch, kTop + (cell - 1) / 5 * kPitch}; }

class TempleTrail1Puzzle : public kit::WorldScene {
public:
    explicit TempleTrail1Puzzle(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Puzzle, .place = "temple_trail_1_puzzle", .parent = "scenes.temple_trail_1"}) {}

    // The saved board, or the default one when it is not a whole board: 25 cells of the known
    // types with one empty cell and each symbol once. Asset names are built from it.
    std::vector<std::string> board() const {
        const Json def = tables::settings()["puzzleTempleTrail1Puzzle1"];
        const Json& saved = g.settings.contains("puzzleTempleTrail1Puzzle1") ? g.settings["puzzleTempleTrail1Puzzle1"] : def;
        auto read = [](const Json& j) {
            std::vector<std::string> out;
            if (!j.is_array() || j.size() != kCells) return out;
            for (const auto& v : j) {
                if (!v.is_string()) return std::vector<std::string>{};
                out.push_back(v.get<std::string>());
            }
            return out;
        };
        auto b = read(saved);
        const auto count = [&b](const std::string& t) { return std::count(b.begin(), b.end(), t); };
        const bool known = std::all_of(b.begin(), b.end(), [](const std::string& t) {
            return t.empty() || t == "1" || t == "2" || t == "sym_1" || t == "sym_2" || t == "sym_3";
        });
        if (b.empty() || !known || count("") != 1 || count("sym_1") != 1 || count("sym_2") != 1 || count("sym_3") != 1)
            return read(def);
        return b;
    }

private:
    void build() override {
        tiles_.clear();
        auto full = picture("images/scenes/scene_temple_trail_1_puzzle.jpg", g.screen.centerX, g.screen.centerY, &view());
        full->name = "backgroundFull";
        view().insertAt(0, full);
        background();

        channel_ = takeChannel();
        for (int i = 0; i < 3; ++i) {
            auto knob = picture("images/puzzles/temple_trail_1_puzzle_2/knob.png", kKnobs[i].x, kKnobs[i].y);
            knob->name = "knob" + std::to_string(i + 1);
            knob->anchorY = 0.6;
            knob->alpha = 0;
            knobs_[i] = knob;
            dials_[i] = std::make_unique<kit::Dial>(
                *this, knob, std::vector<engine::ObjRef>{},
                kit::DialSpec{.pivotX = kKnobs[i].x, .pivotY = kKnobs[i].y, .onRelease = [this, i](double r) { released(i, r); }},
                channel_);
        }

        boardGroup_ = display().newGroup(&content());
        boardGroup_->name = "board";
        picture("images/puzzles/temple_trail_1_puzzle_1/bg.jpg", g.screen.centerX, g.screen.centerY, boardGroup_.get());
        const auto b = board();
        for (int cell = 1; cell <= kCells; ++cell) {
            const auto& type = b[cell - 1];
            if (type.empty()) continue;
            const auto at = cellCentre(cell);
            auto tile = picture("images/puzzles/temple_trail_1_puzzle_1/tile_" + type + ".jpg", at.x, at.y, boardGroup_.get());
            tile->name = "tile" + std::to_string(cell);
            const size_t index = tiles_.size();
            tiles_.push_back({tile, cell});
            onTouch(tile, [this, index](engine::TouchEvent& e) {
                if (e.phase == engine::Phase::Began) slide(index);
                return true;
            });
        }
        wide(77, 0.8, 102);
        drop_ = std::make_unique<kit::BoardDrop>(*this, boardGroup_,
                                                 kit::BoardDropSpec{.goneWhen = "templeTrail1Puzzle1Solved",
                                                                    .sound = "slideWoodDoors",
                                                                    .giveX = 10,
                                                                    .giveY = 10,
                                                                    .endY = 827,
                                                                    .onGiven = [this] {
                                                                        for (auto& k : knobs_) k->alpha = 1;
                                                                    }});

        bind([this] {
            if (step("templeTrail1Puzzle1Solved"))
                for (auto& k : knobs_) k->alpha = 1;
            const auto angles = numbers(g.settings, "puzzleTempleTrail1Puzzle2", {0, 0, 0}, 3);
            for (int i = 0; i < 3; ++i) dials_[i]->setRotation(angles[i]);
        });
    }

    // A tile moves into the empty cell beside it, if there is one: up, right, down, left.
    void slide(size_t index) {
        auto& [tile, cell] = tiles_[index];
        auto b = board();
        const int c = cell;
        int target = 0;
        if (c > 5 && b[c - 6].empty()) target = c - 5;
        else if (c % 5 != 0 && b[c].empty()) target = c + 1;
        else if (c <= 20 && b[c + 4].empty()) target = c + 5;
        else if (c % 5 != 1 && b[c - 2].empty()) target = c - 1;
        if (!target) return;
        sfx("tileChange", 0.8);
        const auto at = cellCentre(target);
        tween(tile, {.time = 200, .x = at.x, .y = at.y});
        b[target - 1] = b[c - 1];
        b[c - 1] = "";
        g.settings["puzzleTempleTrail1Puzzle1"] = b;
        saveSettings();
        cell = target;
        // The symbols home: the stage counts also when the player has just left.
        auto won = std::make_shared<bool>(false);
        later(300, {.tables = [this, won] { *won = testBoard(); },
                    .view = [this, won] {
                        if (*won) drop_->start();
                    }});
    }

    bool testBoard() {
        const auto b = board();
        if (step("templeTrail1Puzzle1Solved") || b[4] != "sym_1" || b[14] != "sym_2" || b[24] != "sym_3") return false;
        setStep("templeTrail1Puzzle1Solved");
        return true;
    }

    void released(int i, double rotation) {
        auto angles = numbers(g.settings, "puzzleTempleTrail1Puzzle2", {0, 0, 0}, 3);
        angles[i] = rotation;
        g.settings["puzzleTempleTrail1Puzzle2"] = angles;
        saveSettings();
        for (int k = 0; k < 3; ++k)
            if (!(angles[k] > kWindows[k].first && angles[k] < kWindows[k].second)) return;
        for (auto& d : dials_) d->setEnabled(false);
        solve({.solvedFlag = "templeTrail1Puzzle2Solved",
               .removeItems = {"clue_well_cave_2_parchment"},
               .delay = 600,
               .atOnce = [this] {
                   later(200, {.tables = [this] { sfx("turnCrankHandle", 0.5); },
                               .view = [this] { for (auto& k : knobs_) tween(k, {.time = 400, .rotation = 0}); }});
               }});
    }

    struct Tile {
        std::shared_ptr<engine::Image> picture;
        int cell;
    };
    std::vector<Tile> tiles_;
    engine::GroupRef boardGroup_;
    std::unique_ptr<kit::BoardDrop> drop_;
    std::array<std::shared_ptr<engine::Image>, 3> knobs_;
    std::array<std::unique_ptr<kit::Dial>, 3> dials_;
    int channel_ = 0;
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_trail_1_puzzle", TempleTrail1Puzzle);

}  // namespace game
