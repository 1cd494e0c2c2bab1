// The first temple hall: five stone carvings laid into the carved panel drain the water that
// floods the way to the first pool room.
#include "game/scene_registry.hpp"
#include "game/scenes/kit/rumble_reveal.hpp"

namespace game {
namespace {

// Lets the player lay five carvings into one panel and, when the last is in, sinks the water that
// blocks the doorway. A tap on the panel goes to tapPanel, which uses up the selected carving,
// shows its overlay and sets its flag, then checks the five flags. With all of them set it starts
// the rumble, which is handed the flag for the drained water, and that flag opens the way to the
// pool room.
constexpr int kCarvings = 5;

// Entry k - 1 belongs to carving k, the same shift that carvings_ uses, so the order here must
// follow the numbers in the item and picture names.
constexpr Flag kCarvingPlaced[] = {flag::templeInside1Carving1Placed, flag::templeInside1Carving2Placed, flag::templeInside1Carving3Placed, flag::templeInside1Carving4Placed, flag::templeInside1Carving5Placed};
// Carving k (1..5) in its place.
Flag carvingFlag(int k) { return kCarvingPlaced[k - 1]; }

class TempleInside1 : public kit::WorldScene {
public:
    explicit TempleInside1(Game& g) : WorldScene(g, {.kind = kit::Kind::Location, .place = "temple_inside_1"}) {}

private:
    void build() override {
        rumble_ = std::make_unique<kit::RumbleReveal>(*this);
        background();
        for (int k = 1; k <= kCarvings; ++k)
            carvings_[k - 1] = overlay(objectPath("carving_" + std::to_string(k), ".png"), 517, 216, carvingFlag(k));
        // The water is drawn before its mask, so it sinks behind the mask when it drains.
        water_ = shownUntil(objectPath("water", ".png"), 518, 395, flag::templeInside1CarvingWaterGone);
        picture(objectPath("water_mask"), 518, 605);
        pickup({.item = "t_handle", .x = 751, .y = 351, .takeText = "takeTHandle", .takenFlag = flag::itemTHandleTaken});

        hotspot(520, 217, 220, 220, [this] { tapPanel(); })->name = "panel";
        exit({.x = 940, .y = 350, .w = 150, .h = 560, .target = "scenes.temple_outside"});
        exit({.x = 85, .y = 350, .w = 150, .h = 560, .move = kit::Move::SlideRight, .target = "scenes.temple_inside_2"});
        // Until the water is gone the way is shut and a tap gets a spoken line instead of a move.
        doorway({.x = 518, .y = 410, .w = 300, .h = 130, .name = "water",
                 .ways = {{.move = kit::Move::Zoom, .target = "scenes.temple_pool_room_1", .zoomX = 519, .zoomY = 393,
                           .sound = "stepsFootsteps", .soundFactor = 0.3, .soundFirst = true,
                           .openWhen = {flag::templeInside1CarvingWaterGone}}},
                 .whenShut = [this] { say("templeInside1Water"); }});
    }

    void tapPanel() {
        const std::string item = selected();
        const std::string prefix = "stone_carving_";
        // The length test leaves room for one digit after the 14 characters of the prefix:
        // "stone_carving_3" passes and gives k = 3, while "stone_carving_12" fails. With this form
        // kCarvings cannot go above 9.
        const bool carving = item.size() == prefix.size() + 1 && item.starts_with(prefix) && item.back() >= '1' &&
                             item.back() <= '0' + kCarvings;
        if (carving) {
            const int k = item.back() - '0';
            take(item);
            play("grapplingOnBar", 0.5);
            carvings_[k - 1]->alpha = 1;
            setStep(carvingFlag(k));
        } else if (!item.empty()) {
            wrongItem();
        } else if (!step(flag::templeInside1CarvingWaterGone)) {
            say("templeInside1Carving");
        }
        // The check follows whichever branch ran, and one missing carving ends it. Once all five
        // are in, the water waits 1500 ms, then drops 200 pixels from y 395 to 595 while it fades
        // over 4500 ms, which makes 6000 ms for the move.
        for (int k = 1; k <= kCarvings; ++k)
            if (!step(carvingFlag(k))) return;
        // The fifth carving drains the water at once, in place.
        rumble_->start({.flag = flag::templeInside1CarvingWaterGone,
                       .moves = {{water_, {.time = 4500, .delay = 1500, .y = 595, .alpha = 0}}}});
    }

    std::unique_ptr<kit::RumbleReveal> rumble_;
    std::array<std::shared_ptr<engine::Image>, kCarvings> carvings_;
    std::shared_ptr<engine::Image> water_;
};

}  // namespace

EMBERWAKE_SCENE("scenes.temple_inside_1", TempleInside1);

}  // namespace game
