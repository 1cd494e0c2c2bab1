/*
 * Places one half of a clue and, when it is touched, gives either that half or the joined item.
 * Which one depends on the other half's taken flag, so the order in which the halves are found
 * does not matter.
 */
#include "game/scenes/kit/joined_clue.hpp"

#include <stdexcept>

namespace game::kit {

const ClueHalf& clayTabletHalf(int n) {
    static const ClueHalf halves[2] = {
        {"images/items/item_clay_tablet_part_1.jpg", 460, 475, "clue_clay_tablet_part_1", flag::clayTabletPart1Taken,
         "clue_clay_tablet_part_2", flag::clayTabletPart2Taken, "clue_clay_tablet_both", "takeClayTablet"},
        {"images/items/item_pond_2_cave_drawer_tablet.jpg", 460, 248, "clue_clay_tablet_part_2", flag::clayTabletPart2Taken,
         "clue_clay_tablet_part_1", flag::clayTabletPart1Taken, "clue_clay_tablet_both", "takeClayTablet"},
    };
    // Checked before indexing, since n is 1-based and the array holds two entries.
    if (n < 1 || n > 2) throw std::out_of_range("the clay tablet has two halves");
    return halves[n - 1];
}

std::shared_ptr<engine::Image> clueHalf(WorldScene& s, const ClueHalf& half, engine::Group* parent) {
    auto img = s.picture(half.picture, half.x, half.y, parent);
    img->name = half.ownId;
    const std::string id = s.step(half.otherFlag) ? half.joinedId : half.ownId;
    // Both handlers hold the image weakly and so do not keep it alive.
    std::weak_ptr<engine::Image> weak = img;
    s.bind([&s, weak, half] {
        if (auto i = weak.lock(); i && s.step(half.ownFlag)) i->alpha = 0;
    });
    s.onTouch(img, [&s, weak, half, id](engine::TouchEvent& e) {
        if (e.phase != engine::Phase::Began) return true;
        auto i = weak.lock();
        if (!i) return true;
        // With half 1 already taken, touching half 2 removes clue_clay_tablet_part_1 and gives
        // clue_clay_tablet_both.
        if (s.step(half.otherFlag)) s.take(half.otherId);
        s.say(half.takeText);
        s.give(id, i);
        s.setStep(half.ownFlag);
        return true;
    });
    return img;
}

}  // namespace game::kit
