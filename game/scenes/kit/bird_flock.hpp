#pragma once
// Up to three birds perched in an outdoor scene that fly off together, once per run of the app.
#include <array>
#include <memory>
#include <string>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct BirdPerch {
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;  // inclusive ranges of the perch
    double scale = 0.4;                          // perched, and the flight's start
    double targetX = 0;                          // the flight ends at (targetX, -10)
    std::string sheet;                           // "" : the flock's sheet
};

struct BirdFlockSpec {
    std::string sheet = "images/animations/bird_flying_right.png";  // or bird_flying_left.png
    std::array<BirdPerch, 3> birds;
};

class BirdFlock {
public:
    static constexpr double kFlightMs = 2000, kEndScale = 0.2, kTargetY = -10;
    static constexpr double kStartOffsets[3] = {100, 0, 200};  // birds 1, 2, 3

    // Built in create, in `parent` (default: the scene's content): three flying sprites, then
    // the three perched pictures above them. `flown` is the scene module's mark: it outlives
    // the view and is never saved.
    BirdFlock(WorldScene& s, BirdFlockSpec spec, bool& flown, engine::Group* parent = nullptr);

    void start();  // show "will": draws which birds perch and whether they fly off this visit
    void fly();    // the flight (from the timer or a tap on a perched bird), once per run
    void stop();   // hide "will"

    const std::shared_ptr<engine::Sprite>& flying(int i) const { return flying_[i]; }
    const std::shared_ptr<engine::Image>& perched(int i) const { return perched_[i]; }
    int perchedCount() const;

private:
    void launch(int i);
    WorldScene& s_;
    BirdFlockSpec spec_;
    bool& flown_;
    std::array<std::shared_ptr<engine::Sprite>, 3> flying_;
    std::array<std::shared_ptr<engine::Image>, 3> perched_;
    std::array<engine::TimerId, 3> timers_{};  // the flight timer and the delayed starts
};

}  // namespace game::kit
