/*
 * Sets a clue's found flag and then schedules its photo, either at once or after a delay.
 */
#include "game/scenes/kit/clue_photo.hpp"

#include "game/scenes/kit/clue_view.hpp"
#include "game/scenes/kit/reach.hpp"

namespace game::kit {

void fileCluePhoto(WorldScene& s, Flag foundFlag, const std::string& photo, double delay) {
    auto file = [&s, foundFlag, photo] {
        // Checked when the delay ends, so a flag set meanwhile files no second photo.
        if (s.step(foundFlag)) return;
        s.setStep(foundFlag);
        s.later(ClueView::kPhotoDelayMs, {.tables = [&game = reach(s), photo] { game.core.showCameraAnimation(photo); }});
    };
    if (delay <= 0) file();
    else s.later(delay, {.tables = file});
}

}  // namespace game::kit
