/*
 * Computes easing curves from one "in" function per family, which the templates mirror, halve and
 * join to get the other three forms. ENGINE_EASING_DEFINE turns each family into four public
 * functions, and each result passes through clampEnds, so rounding inside a formula cannot shift
 * the end values.
 */
#include "engine/tween/easing.hpp"

#include <cmath>

namespace engine::easing {
namespace {

// Each family is written once as its "in" curve; out, inOut and outIn follow from it.
template <double (*In)(double)>
double outOf(double p) { return 1.0 - In(1.0 - p); }
template <double (*In)(double)>
double inOutOf(double p) { return p < 0.5 ? In(2 * p) / 2 : 1.0 - In(2 - 2 * p) / 2; }
// For quad, 0.25 gives outOf(0.5) / 2 = 0.375 and 0.75 gives 0.5 + 0.25 / 2 = 0.625.
template <double (*In)(double)>
double outInOf(double p) { return p < 0.5 ? outOf<In>(2 * p) / 2 : 0.5 + In(2 * p - 1) / 2; }

double quad(double p) { return p * p; }
double cubic(double p) { return p * p * p; }
double quart(double p) { return p * p * p * p; }
double quint(double p) { return p * p * p * p * p; }
double sine(double p) { return p >= 1 ? 1 : 1 - std::cos(p * M_PI / 2); }
double expo(double p) { return p <= 0 ? 0 : (p >= 1 ? 1 : std::pow(2, 10 * (p - 1)) - 0.001); }
double circ(double p) { return 1 - std::sqrt(std::max(0.0, 1 - p * p)); }
// Dips below zero before it rises: at 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
double back(double p) {
    constexpr double s = 1.70158;
    return p * p * ((s + 1) * p - s);
}
double elastic(double p) {
    if (p <= 0 || p >= 1) return p <= 0 ? 0 : 1;
    constexpr double period = 0.3, s = period / 4;
    const double q = p - 1;
    return -(std::pow(2, 10 * q) * std::sin((q - s) * (2 * M_PI) / period));
}
// Four parabola arcs, each shifted to its own low point. 7.5625 is 2.75 squared, so the first arc
// reaches exactly 1 at 1 / 2.75. For 0.5 the second arc gives 0.0156 + 0.75 = 0.7656.
double bounceOut(double p) {
    if (p < 1 / 2.75) return 7.5625 * p * p;
    if (p < 2 / 2.75) { p -= 1.5 / 2.75; return 7.5625 * p * p + 0.75; }
    if (p < 2.5 / 2.75) { p -= 2.25 / 2.75; return 7.5625 * p * p + 0.9375; }
    p -= 2.625 / 2.75;
    return 7.5625 * p * p + 0.984375;
}
double bounce(double p) { return 1 - bounceOut(1 - p); }

double clampEnds(double p, double v) { return p <= 0 ? 0 : (p >= 1 ? 1 : v); }

}  // namespace

double linear(double p) { return p; }

#define ENGINE_EASING_DEFINE(Name, fn)                                          \
    double in##Name(double p) { return clampEnds(p, fn(p)); }                  \
    double out##Name(double p) { return clampEnds(p, outOf<fn>(p)); }          \
    double inOut##Name(double p) { return clampEnds(p, inOutOf<fn>(p)); }      \
    double outIn##Name(double p) { return clampEnds(p, outInOf<fn>(p)); }
ENGINE_EASING_DEFINE(Quad, quad)
ENGINE_EASING_DEFINE(Cubic, cubic)
ENGINE_EASING_DEFINE(Quart, quart)
ENGINE_EASING_DEFINE(Quint, quint)
ENGINE_EASING_DEFINE(Sine, sine)
ENGINE_EASING_DEFINE(Expo, expo)
ENGINE_EASING_DEFINE(Circ, circ)
ENGINE_EASING_DEFINE(Back, back)
ENGINE_EASING_DEFINE(Elastic, elastic)
ENGINE_EASING_DEFINE(Bounce, bounce)
#undef ENGINE_EASING_DEFINE

}  // namespace engine::easing
