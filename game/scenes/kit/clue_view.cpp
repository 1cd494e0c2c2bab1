#include "game/scenes/kit/clue_view.hpp"

#include "game/scenes/kit/reach.hpp"

namespace game::kit {

namespace {
// The background's centre sits this far above the bottom edge; the pointer under its left end
// then points at the camera button of the open satchel.
constexpr double kBubbleX = 350, kBubbleAboveBottom = 223;
}  // namespace

ClueView::ClueView(Game& g, ClueSpec spec)
    : WorldScene(g, {.kind = Kind::ClueView, .place = spec.place, .parent = spec.parent}), clue_(std::move(spec)) {}

void ClueView::build() {
    background(clue_.picture);
    bubble_ = {};
    if (clue_.cameraBubble) {
        bubble_ = makeBubble("touchCameraImage", kBubbleX, screen().screenBottom - kBubbleAboveBottom);
        bubble_.group->name = "cameraBubble";
        hideBubbleOnHudTouch(bubble_, {reach(*this).hud.btnHUDCamera, reach(*this).hud.satchelOpen, reach(*this).hud.btnMap});
        onResize([this] { placeBubble(); });
    }
    if (!step(clue_.foundFlag)) {
        // The album entry is written even when the player leaves at once.
        const std::string photo = clue_.photo;
        later(kPhotoDelayMs, {.tables = [&game = reach(*this), photo] { game.core.showCameraAnimation(photo); }});
        setStep(clue_.foundFlag);
        if (clue_.cameraBubble && oneTime("showTooltipTouchCamera", true))
            showBubbleAfter(bubble_, kBubbleDelayMs, [this] { showBubble(); });
    }
}

void ClueView::onWillShow() {
    // Made before the back button, it still lies above everything.
    if (bubble_.group) bubble_.group->toFront();
}

void ClueView::onWillHide() {
    hideBubble(bubble_);
}

void ClueView::showBubble() {
    if (!bubble_.group) return;
    reach(*this).inventory.startItemNumber = 1;
    reach(*this).inventory.loadItems();
    reach(*this).inventory.showItemsHolder();
    bringBubbleIn(bubble_, {.y = 30});
}

void ClueView::placeBubble() {
    reach(*this).hud.placeBubble(bubble_, kBubbleX, screen().screenBottom - kBubbleAboveBottom, false);
}

}  // namespace game::kit
