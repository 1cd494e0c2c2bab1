#pragma once
// A door of the second pool room seen close up: an emblem set into its socket frees the dial,
// and two releases of the dial in the windows of its two pins push both bars in.
#include <memory>
#include <string>

#include "game/scenes/kit/dial.hpp"

namespace game::kit {

struct PoolDoorSpec {
    int number = 1;            // 1..3: the place is "temple_pool_room_2_door_" + number
    std::string item;          // the emblem it takes
    std::string emblem;        // the emblem's picture in the socket
    Flag placedFlag;
    Flag solvedFlag;
};

class PoolDoor : public WorldScene {
public:
    PoolDoor(Game& g, PoolDoorSpec spec);

    static constexpr double kPivotX = 511, kPivotY = 384;
    // Open at both ends: a release exactly on an edge sets no pin.
    static bool inLeftWindow(double r) { return r > 260 && r < 280; }
    static bool inRightWindow(double r) { return r > 80 && r < 100; }

protected:
    void build() override;
    void onWillShow() override;

private:
    void release(double rotation);
    void pushBar(const std::shared_ptr<engine::Image>& bar, double x);
    PoolDoorSpec door_;
    // The pins live as long as the module: never saved, kept between visits of one run.
    bool leftPin_ = false, rightPin_ = false;
    std::shared_ptr<engine::Image> leftBar_, rightBar_, emblem_;
    engine::GroupRef dialGroup_;
    std::shared_ptr<engine::Circle> drag_, socket_;
    std::unique_ptr<Dial> dial_;
};

}  // namespace game::kit
