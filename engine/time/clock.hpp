#pragma once
// One clock drives every tween, timer, sprite and audio fade. The window advances it by real
// time, tests by whatever they ask for; nothing else reads the wall clock for animation.
namespace engine {

class Clock {
public:
    double now() const { return now_; }
    void advance(double ms) { now_ += ms; }

private:
    double now_ = 0;
};

// Due times compare with a little slack so that frame steps of 1000/60 ms add up to whole
// milliseconds without a one-frame lag.
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace engine
