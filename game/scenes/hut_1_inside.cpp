// Inside the first tree hut: the three ropes that lower the cabinet, and the piano.
#include <array>

#include "game/scene_registry.hpp"
#include "game/scenes/kit/sequence_lock.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game {
namespace {

// Builds the room and runs its rope puzzle. Hanging the weight on a rope calls hang(), which moves
// the pictures, feeds the sequence lock and stores the rope flags; when the lock accepts,
// lowerTheCabinet() brings the cabinet down. Only then can a touch reach openTheCabinet(), which
// shows the two items inside. takeTheWeight() gives the weight back between tries. The bind()
// block puts the pictures where the flags say, so the animated paths and that block have to end at
// the same positions.
constexpr std::array<double, 3> kRopeX{630, 719, 805};
constexpr double kRopeUp = 40, kRopeDown = 163;
// Weight and rope travel the same distance, 360 - 237 = 163 - 40 = 123, so they move down
// together; change one pair and the other must follow.
constexpr double kWeightHangs = 360, kWeightDrops = 237;

// Rope r (1..3) pulled down (kPulled[r - 1]), and its weight hanging on it (kHolding[r - 1]).
constexpr Flag kPulled[] = {flag::hut1InsideCabinetPuzzleRope1Down, flag::hut1InsideCabinetPuzzleRope2Down,
                            flag::hut1InsideCabinetPuzzleRope3Down};
constexpr Flag kHolding[] = {flag::hut1InsideCabinetPuzzleRope1Weight, flag::hut1InsideCabinetPuzzleRope2Weight,
                             flag::hut1InsideCabinetPuzzleRope3Weight};

class Hut1Inside : public kit::WorldScene {
public:
    explicit Hut1Inside(Game& g)
        : WorldScene(g, {.kind = kit::Kind::Location, .place = "hut_1_inside"}), lock_(g, kit::sequenceLockMember("ropes")) {}

private:
    void build() override {
        background();
        openPiano_ = overlay(objectPath("piano_open"), 170, 324, flag::hut1InsidePianoOpen);
        star_ = pickup({.item = "brass_star", .x = 188, .y = 322,
                        .takeText = "takeBrassStar", .takenFlag = flag::itemBrassStarTaken, .appearsWhen = flag::hut1InsidePianoOpen});
        // Ropes are numbered from 1, as the lock and the picture names use them, while the arrays
        // are read at r - 1.
        for (int r = 1; r <= 3; ++r) {
            auto rope = picture(objectPath("rope", ".png"), kRopeX[r - 1], kRopeUp);
            rope->name = "rope" + std::to_string(r);
            ropes_[r - 1] = rope;
            // Hanging the weight is one try, not the solve, so the use leaves doneFlag alone;
            // lowerTheCabinet() sets it once the order is right.
            itemUse(rope, {.wants = {"weight"}, .doneFlag = flag::hut1InsideCabinetPuzzleSolved,
                           .use = [this, r] { hang(r); }, .setsDoneFlag = false, .describe = "hut1InsideRope"});
        }
        cabinet_ = picture(objectPath("cabinet", ".png"), 720, -138);
        cabinet_->name = "cabinet";
        openCabinet_ = picture(objectPath("cabinet_open"), 720, 165);
        openCabinet_->name = "cabinetOpen";
        openCabinet_->alpha = 0;
        // The open picture is also the touch target while its alpha is still 0. The flag check
        // makes the opening play once; later touches are swallowed without effect.
        onTouch(openCabinet_, [this](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began && !step(flag::hut1InsideCabinetOpen)) openTheCabinet();
            return true;
        });
        // The x of rope 1 is only a starting value: bind() or hang() moves the weight to its real
        // rope before making it visible.
        weight_ = picture(objectPath("weight", ".png"), kRopeX[0], kWeightHangs);
        weight_->name = "weight";
        weight_->alpha = 0;
        onTouch(weight_, [this](engine::TouchEvent& e) {
            if (e.phase == engine::Phase::Began) takeTheWeight();
            return true;
        });
        inCabinet_[0] = pickup({.item = "stone_carving_5", .x = 678, .y = 151,
                                .takeText = "takeStoneCarving", .takenFlag = flag::itemStoneCarving5Taken,
                                .appearsWhen = flag::hut1InsideCabinetOpen});
        inCabinet_[1] = pickup({.item = "brass_hexagon", .x = 788, .y = 152,
                                .takeText = "takeBrassHexagon", .takenFlag = flag::itemBrassHexagonTaken,
                                .appearsWhen = flag::hut1InsideCabinetOpen});

        piano_ = exit({.x = 160, .y = 320, .w = 330, .h = 280, .move = kit::Move::IntoPuzzle,
                       .target = "scenes.hut_1_inside_piano_puzzle", .zoomX = 206, .zoomY = 373, .name = "piano",
                       .offWhen = flag::hut1InsidePianoOpen});
        exit({.x = 512, .w = 1024, .target = "scenes.hut_1_outside", .name = "bottomEdge", .alongBottom = true});
        exit({.x = 942, .y = 440, .w = 155, .h = 240, .target = "scenes.hut_1_outside"});
        wide(30);

        // Turns flags into positions without animation. If the weight was left on rope 2, the loop
        // puts it at x 719 and that rope at y 163.
        bind([this] {
            openCabinet_->isHitTestable = false;
            for (int r = 1; r <= 3; ++r) {
                if (step(kHolding[r - 1])) {
                    weight_->x = kRopeX[r - 1];
                    weight_->alpha = 1;
                }
                if (step(kPulled[r - 1])) ropes_[r - 1]->y = kRopeDown;
            }
            // Has to come after the loop: hang() leaves just one kPulled flag true, yet a solved
            // puzzle shows all three ropes down. The values match the ends of the tweens in
            // lowerTheCabinet().
            if (step(flag::hut1InsideCabinetPuzzleSolved)) {
                openCabinet_->isHitTestable = true;
                cabinet_->y = 138;
                for (auto& rope : ropes_) rope->y = kRopeDown;
            }
            if (step(flag::hut1InsideCabinetOpen)) openCabinet_->alpha = 1;
        });
        reveal({.flagA = flag::hut1InsidePianoPuzzleSolved, .flagB = flag::hut1InsidePianoOpen, .sounds = {{"openHatch", 0.3}}, .play = [this] {
            piano_->isHitTestable = false;
            for (const auto& pic : {openPiano_, star_}) tween(pic, {.time = 400, .alpha = 1});
        }});
    }

    // The weight hung on rope r; a rope other than the one already down is one input of the lock.
    void hang(int r) {
        // A fall still running from an earlier hang would go on writing the weight's y over the
        // values set below.
        stopTweens(weight_);
        sfx("placeWeight", 0.5);
        bool opened = false;
        // This rope is already down, so nothing falls and the lock gets no input: hanging the
        // weight twice in a row on one rope counts once.
        if (step(kPulled[r - 1])) {
            weight_->y = kWeightHangs;
        } else {
            weight_->y = kWeightDrops;
            sfx("ropeRetracting", 0.5);
            tween(weight_, {.time = 1000, .y = kWeightHangs});
            // Just one rope stays down at a time; the others go back up, and running rope tweens
            // are stopped first so that two never pull one rope in different directions.
            for (int o = 1; o <= 3; ++o) {
                stopTweens(ropes_[o - 1]);
                tween(ropes_[o - 1], {.time = 1000, .y = o == r ? kRopeDown : kRopeUp});
            }
            opened = lock_.record(r);
        }
        weight_->x = kRopeX[r - 1];
        weight_->alpha = 1;
        // Rewrites all six flags, so no earlier rope stays marked. For r = 2, both the pulled and
        // the holding flags become false, true, false. This must follow the kPulled test above,
        // which needs the state before this hang.
        std::vector<std::pair<Flag, bool>> ropes;
        for (int o = 1; o <= 3; ++o) {
            ropes.emplace_back(kPulled[o - 1], o == r);
            ropes.emplace_back(kHolding[o - 1], o == r);
        }
        setSteps(ropes);
        if (opened) lowerTheCabinet();
    }

    void lowerTheCabinet() {
        take("clue_beach_1_tunnel_2_tablet");
        setStep(flag::hut1InsideCabinetPuzzleSolved);
        // The wait equals the 1000 ms fall of the last rope, so the cabinet starts once that rope
        // is down. The solved flag is set before the wait, so bind() can show the end state even
        // if the animation never runs.
        later(1000, {.tables = [this] { sfx("slideWoodDoors", 0.8); },
                     .view = [this] {
                         // The cabinet takes touches only after its slide has ended; otherwise it
                         // could be opened in mid-air.
                         tween(cabinet_, {.time = 2000, .y = 138, .onComplete = [this] { openCabinet_->isHitTestable = true; }});
                         for (auto& rope : ropes_) tween(rope, {.time = 2000, .y = kRopeDown});
                     }});
    }

    void takeTheWeight() {
        // Not while it falls, and it hangs for good once the cabinet is down.
        if (step(flag::hut1InsideCabinetPuzzleSolved) || weight_->alpha == 0 || weight_->y != kWeightHangs) return;
        give("weight", weight_);
        // Only the holding flags are cleared. The kPulled flag stays, so the rope remains down and
        // hanging the weight there again is no new input.
        setSteps({{kHolding[0], false}, {kHolding[1], false}, {kHolding[2], false}});
    }

    void openTheCabinet() {
        sfx("openHatch", 0.3);
        tween(openCabinet_, {.time = 400, .alpha = 1});
        for (auto& item : inCabinet_) tween(item, {.time = 400, .alpha = 1});
        // Ends the touch handler's work in build(), and is what the two pickups and bind() look at
        // to show the cabinet open.
        setStep(flag::hut1InsideCabinetOpen);
    }

    kit::SequenceLock lock_;
    std::array<std::shared_ptr<engine::Image>, 3> ropes_;
    std::array<std::shared_ptr<engine::Image>, 2> inCabinet_;
    std::shared_ptr<engine::Image> cabinet_, openCabinet_, weight_, star_, openPiano_;
    std::shared_ptr<engine::Rect> piano_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.hut_1_inside", Hut1Inside);

}  // namespace game
