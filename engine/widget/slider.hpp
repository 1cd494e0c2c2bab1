#pragma once
// Horizontal slider with whole values 0..100.
//
// Mapping: the track runs from its left end L = x - width / 2 (value 0) to its right end
// R = x + width / 2 (value 100), in the slider's own units. A touch at local x gives
// round((x - L) * 100 / width), halves rounded up, clamped to 0..100; value v puts the handle at
// L + v * width / 100. With x = 500 and width 200: 400 and anything left of it -> 0, 401 -> 1,
// 499 -> 50, 500 -> 50, 501 -> 51, 599 -> 100, 600 and anything right of it -> 100.
#include <functional>
#include <memory>
#include <string>

#include "engine/display/object.hpp"
#include "engine/display/shapes.hpp"

namespace engine {

class Engine;

struct SliderOptions {
    double x = 0, y = 0;  // centre of the track
    double width = 200;
    int value = 50;
    std::string name{};
    // phase: "began" (touch-down, the handle has jumped there), "moved", "ended" (release or cancel).
    std::function<void(int value, const std::string& phase)> listener{};
};

class Slider : public Group {
public:
    static constexpr double kHandleRadius = 14;
    static constexpr double kTrackHeight = 6;
    static constexpr double kHitHeight = 44;

    Slider(Engine& engine, SliderOptions options);

    int value() const { return value_; }
    // Clamped to 0..100; does not call the listener.
    void setValue(int value);
    // The value for a point on the track in the slider's own x (0 at its centre).
    int valueAt(double localX) const;
    double trackWidth() const { return width_; }

    const std::shared_ptr<Circle>& handle() const { return handle_; }

    std::function<void(int, const std::string&)> listener;

private:
    bool touched(TouchEvent& e);
    void report(const char* phase);

    Engine& engine_;
    double width_;
    int value_ = 0;
    bool tracking_ = false;
    std::shared_ptr<Rect> hitArea_;
    std::shared_ptr<RoundedRect> track_, filled_;
    std::shared_ptr<Circle> handle_;
};

std::shared_ptr<Slider> newSlider(Engine& engine, Group* parent, SliderOptions options);

}  // namespace engine
