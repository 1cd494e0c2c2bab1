/*
 * Runs three tablet puzzles from one table: a grid of sixteen cells to be marked left or right,
 * the tablet that rises in its location, and the slot that takes a stone. The three parts pass
 * progress to each other through flags: the puzzle sets solvedFlag, the lift works from solvedFlag
 * and liftedFlag, and laying the stone sets placedFlag. Steps that count as progress run in
 * callbacks that outlast the visit, while the tweens belong to the view.
 */
#include "game/scenes/kit/tablet.hpp"

#include <stdexcept>

namespace game::kit {

namespace {
constexpr int kCells = 16;
constexpr double kStepMs = 300;
const std::vector<double> kColumns = {362, 462, 562, 662};
const std::vector<double> kRows = {227, 327, 427, 527};
const std::string kCellDir = "images/puzzles/tablet/";

std::string objects(const TabletMember& m, const std::string& what) { return "images/objects/obj_" + m.name + "_" + what; }

// blank -> left -> right -> blank
std::string nextState(const std::string& state) {
    if (state == "blank") return "left";
    if (state == "left") return "right";
    return "blank";
}
}  // namespace

const std::vector<TabletMember>& tabletMembers() {
    // A function static, so callers may keep references to its entries for the rest of the run. A
    // pattern needs sixteen letters, read row by row from the top left.
    static const std::vector<TabletMember> members = {
        {.name = "trail_3", .stateKey = "puzzleTrail3Tablet", .pattern = "LRLRRRLLLLRRRLRL", .photo = "hut_4_outside",
         .stone = "wind_stone", .tabletX = 285, .tabletY = 314, .raisedY = 245, .maskY = 278, .slotX = 285, .slotY = 458,
         .solvedFlag = flag::trail3TabletPuzzleSolved, .liftedFlag = flag::trail3TabletPuzzleLifted,
         .placedFlag = flag::trail3TabletCubePlaced},
        {.name = "beach_2", .stateKey = "puzzleBeach2Tablet", .pattern = "RLRLLRLRRLRLLRLR", .photo = "temple_pool_room_2",
         .stone = "fire_stone", .tabletX = 239, .tabletY = 337, .raisedY = 290, .maskY = 305, .slotX = 240, .slotY = 452,
         .solvedFlag = flag::beach2TabletPuzzleSolved, .liftedFlag = flag::beach2TabletPuzzleLifted,
         .placedFlag = flag::beach2TabletCubePlaced},
        {.name = "pond_1", .stateKey = "puzzlePond1Tablet", .pattern = "LLRRLLRRRRLLRRLL", .photo = "temple_inside_2",
         .stone = "water_stone", .tabletX = 488, .tabletY = 218, .raisedY = 148, .maskY = 178, .slotX = 486, .slotY = 363,
         .solvedFlag = flag::pond1TabletPuzzleSolved, .liftedFlag = flag::pond1TabletPuzzleLifted,
         .placedFlag = flag::pond1TabletCubePlaced},
    };
    return members;
}

const TabletMember& tabletMember(const std::string& name) {
    for (const auto& m : tabletMembers())
        if (m.name == name) return m;
    throw std::out_of_range("no tablet " + name);
}

// ---------------------------------------------------------------- the puzzle

Slot<std::vector<std::string>> TabletPuzzle::state(const TabletMember& m) {
    using Cells = std::vector<std::string>;
    // Repairs a saved list cell by cell instead of dropping it: left, x reads as left and fifteen
    // blanks, and entries past the sixteenth are ignored. A value that is no list yields nothing.
    return {m.stateKey, Cells(kCells, "blank"), [](const Json& saved, const Cells& blank) -> std::optional<Cells> {
                if (!saved.is_array()) return std::nullopt;
                Cells cells = blank;
                for (size_t i = 0; i < cells.size() && i < saved.size(); ++i)
                    if (saved[i] == "left" || saved[i] == "right") cells[i] = saved[i].get<std::string>();
                return cells;
            }};
}

bool TabletPuzzle::matches(const std::vector<std::string>& cells, const TabletMember& m) {
    // A letter other than L asks for right, and a blank cell fits neither, so all sixteen must be
    // marked.
    for (int i = 0; i < kCells; ++i)
        if (cells[i] != (m.pattern[i] == 'L' ? "left" : "right")) return false;
    return true;
}

TabletPuzzle::TabletPuzzle(WorldScene& s, const TabletMember& m) : s_(s), m_(m) {
    const auto cells = s.saved(state(m));
    // Index 6 falls in column 2, row 1, at 562, 327; for trail_3 its letter is L, so that cell
    // must end as left.
    const auto centre = [](int i) { return engine::Point{kColumns[i % 4], kRows[i / 4]}; };
    // One layer of sixteen pictures; a cell shows its mark when its state names that layer.
    const auto layer = [&](const std::string& look, const std::string& file, std::vector<engine::ObjRef>& into) {
        for (int i = 0; i < kCells; ++i) {
            auto p = centre(i);
            auto img = s.picture(kCellDir + file, p.x, p.y);
            img->name = look + std::to_string(i + 1);
            img->alpha = cells[i] == look ? 1 : 0;
            into.push_back(img);
        }
    };
    layer("left", "left.jpg", left_);
    layer("right", "right.jpg", right_);
    // No cell state is called shadow, so this layer starts hidden; a tap brings it in to cover the
    // change of mark.
    layer("shadow", "shadow.png", shadow_);
    const bool open = !s.step(m.solvedFlag);
    for (int i = 0; i < kCells; ++i) {
        auto p = centre(i);
        auto spot = s.hotspot(p.x, p.y, 100, 100, [this, i] { tap(i); });
        spot->name = "cell" + std::to_string(i + 1);
        // Decided once, from the flag at building time, so tap() has to test the flag again for a
        // solve during this visit.
        spot->isHitTestable = open;
    }
}

void TabletPuzzle::showMark(int i, const std::string& state, double ms) {
    if (state == "left") s_.tween(left_[i], {.time = ms, .alpha = 1});
    if (state == "right") s_.tween(right_[i], {.time = ms, .alpha = 1});
}

void TabletPuzzle::tap(int i) {
    // A solved tablet keeps its pattern: a tap that comes after the solving one changes nothing.
    if (s_.step(m_.solvedFlag)) return;
    s_.play("tileChange");
    s_.tween(shadow_[i], {.time = kStepMs, .alpha = 1});
    s_.tween(left_[i], {.time = kStepMs, .alpha = 0});
    s_.tween(right_[i], {.time = kStepMs, .alpha = 0});
    // The cell's step and the solved test are the puzzle's progress: they land also when the
    // player has left before they fall due.
    WorldScene* s = &s_;
    // The tables parts below capture these pointers and not this, since they may run when the
    // visit is over.
    const TabletMember* m = &m_;
    s_.later(kStepMs, {.tables = [s, m, i] {
                           // A tap made at 500 ms can be overtaken by an earlier tap's test at 600
                           // ms; its own step, due at 800 ms, must then not alter the solved
                           // pattern.
                           if (s->step(m->solvedFlag)) return;
                           const auto slot = state(*m);
                           // Read when the step falls due, so two quick taps on a blank cell add
                           // up to right instead of both writing left.
                           auto cells = s->saved(slot);
                           cells[i] = nextState(cells[i]);
                           s->save(slot, cells);
                       },
                       .view = [this, i] {
                           // Shows what is saved, not the expected next state, so a refused step
                           // fades the old mark back in.
                           showMark(i, s_.saved(state(m_))[i], kStepMs);
                           s_.tween(shadow_[i], {.time = kStepMs, .alpha = 0});
                       }});
    // Due at 600 ms, when the new mark has finished fading in. If another cell is tapped wrongly
    // at 100 ms, it has changed by 400 ms and this test fails.
    s_.later(2 * kStepMs, {.tables = [s, m] {
                               if (s->step(m->solvedFlag) || !matches(s->saved(state(*m)), *m)) return;
                               s->solve({.solvedFlag = m->solvedFlag,
                                         .removePhotos = {m->photo},
                                         .delay = 0,
                                         .atOnce = [s] { s->play("amuletLock"); }});
                           }});
}

// ---------------------------------------------------------------- the location

TabletLift::TabletLift(WorldScene& s, const TabletMember& m) : s_(s), m_(m) {
    tablet_ = s.picture(objects(m, "tablet.jpg"), m.tabletX, m.tabletY);
    completed_ = s.picture(objects(m, "tablet_completed.png"), m.tabletX, m.tabletY);
    completed_->alpha = 0;
    // Drawn after both tablet pictures, so it covers them where they overlap; the slot pictures
    // come later and lie above it.
    s.picture(objects(m, "tablet_mask.png"), m.tabletX, m.maskY);
    open_ = s.picture(objects(m, "slot_open.jpg"), m.slotX, m.slotY);
    open_->alpha = 0;
    stone_ = s.picture(objects(m, "slot_cube.jpg"), m.slotX, m.slotY);
    stone_->alpha = 0;
    glow_ = s.picture(objects(m, "slot_glow.jpg"), m.slotX, m.slotY);
    glow_->alpha = 0;

    // Puts a later entry straight into the state the reveal ends in: for trail_3 the completed
    // tablet stands at 245 instead of 314.
    s.bind([this] {
        if (!s_.step(m_.liftedFlag)) return;
        tablet_->alpha = 0;
        completed_->alpha = 1;
        completed_->y = m_.raisedY;
        open_->alpha = 1;
    });
    socket_ = std::make_unique<GlowingSocket>(s, stone_, glow_, SocketSpec{.flag = m.placedFlag});

    WorldScene* scene = &s;
    constexpr double kDelay = 800, kOpenMs = 200, kRiseMs = 2000;
    // The lift's two sounds are heard also by a player who has left during it.
    s.reveal({.flagA = m.solvedFlag,
              .flagB = m.liftedFlag,
              .delay = kDelay,
              .sounds = {{"turnCrankHandle", 0.5}},
              .start =
                  [this, scene] {
                      // The two pictures share one position, so the swap causes no jump.
                      tablet_->alpha = 0;
                      completed_->alpha = 1;
                      // Plays at 800 + 200 = 1000 ms, timed for the end of the slot's opening,
                      // where the rise begins.
                      scene->later(kDelay + kOpenMs, {.tables = [scene] { scene->play("stoneSlidesDown"); }});
                  },
              .play =
                  [this] {
                      s_.tween(open_, {.time = kOpenMs, .alpha = 1, .onComplete = [this] {
                                           s_.tween(completed_, {.time = kRiseMs, .y = m_.raisedY});
                                       }});
                  }});
}

// ---------------------------------------------------------------- the slot

TabletSlot::TabletSlot(WorldScene& s, const TabletMember& m) : s_(s), m_(m) {
    // One picture of the slot serves all three.
    s.background("images/scenes/scene_pond_1_tablet_slot.jpg");
    constexpr double x = 511, y = 423;
    open_ = s.picture(objects(m, "tablet_slot_open.jpg"), x, y);
    open_->alpha = 0;
    stone_ = s.picture(objects(m, "tablet_slot_cube.jpg"), x, y);
    stone_->alpha = 0;
    glow_ = s.picture(objects(m, "tablet_slot_glow.jpg"), x, y);
    glow_->alpha = 0;
    s.bind([this] {
        if (s_.step(m_.liftedFlag)) open_->alpha = 1;
    });
    socket_ = std::make_unique<GlowingSocket>(
        s, stone_, glow_,
        SocketSpec{.flag = m.placedFlag, .glowSound = "flashSound1", .glowSoundFactor = 0.5, .glowDelay = 500});
    sender_ = std::make_unique<CutSceneSender>(s, tabletSlotSender());
    // The item use leaves placedFlag alone because lay() sets it itself, at its own point in the
    // order.
    spot_ = s.itemSpot(512, 420, 600, 500,
                       {.wants = {m.stone},
                        .doneFlag = m.placedFlag,
                        .doneText = "pond1TabletCube",
                        .use = [this] { lay(); },
                        .setsDoneFlag = false,
                        .onDescribe = [this] { s_.say(s_.step(m_.solvedFlag) ? "pond1TabletSlotOpen" : "pond1TabletSlot"); }});
    spot_->name = "slot";
}

void TabletSlot::lay() {
    // The stone has left the satchel already (the item use's own step).
    s_.play("puzzlePieceSelect");
    // The order matters: the flag is set before the sender is asked, so its test runs with this
    // stone already marked as placed.
    socket_->lay();
    s_.setStep(m_.placedFlag);
    sender_->sendIfComplete();
}

}  // namespace game::kit
