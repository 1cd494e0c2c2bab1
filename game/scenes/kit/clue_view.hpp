#pragma once
// The clue view: a close-up that photographs its clue on the first visit and files the photo in
// the camera album. One clue view with the camera bubble teaches, once per installation, where
// the album is: the satchel opens and a bubble points at the camera button.
#include <string>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct ClueSpec {
    std::string place;       // "shanty_2_floor_2_clue"
    std::string parent;      // the location it is entered from and returns to
    std::string photo;       // the photo id it files
    Flag foundFlag;          // set on the first visit; alone decides whether the photo is filed
    bool cameraBubble = false;
    std::string picture;     // the background ("" : images/scenes/scene_ + place + .jpg)
};

class ClueView : public WorldScene {
public:
    ClueView(Game& g, ClueSpec spec);

    static constexpr double kPhotoDelayMs = 200;
    static constexpr double kBubbleDelayMs = 7500;
    // The bubble (its group is named "cameraBubble"); empty without one.
    const Bubble& bubble() const { return bubble_; }

protected:
    void build() override;
    void onWillShow() override;
    void onWillHide() override;
    void onBack() override { hideBubble(bubble_); }

private:
    void showBubble();
    void placeBubble();
    ClueSpec clue_;
    Bubble bubble_;
};

}  // namespace game::kit
