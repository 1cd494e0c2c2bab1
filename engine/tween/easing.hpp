#pragma once
// Easing curves: progress 0..1 in, eased progress out (back and elastic overshoot). Every curve
// maps 0 to 0 and 1 to 1 exactly; tweens also snap to their end values when they complete.
namespace engine::easing {

using Curve = double (*)(double);

double linear(double p);
#define ENGINE_EASING_FAMILY(Name) \
    double in##Name(double p);     \
    double out##Name(double p);    \
    double inOut##Name(double p);  \
    double outIn##Name(double p);
ENGINE_EASING_FAMILY(Quad)
ENGINE_EASING_FAMILY(Cubic)
ENGINE_EASING_FAMILY(Quart)
ENGINE_EASING_FAMILY(Quint)
ENGINE_EASING_FAMILY(Sine)
ENGINE_EASING_FAMILY(Expo)
ENGINE_EASING_FAMILY(Circ)
ENGINE_EASING_FAMILY(Back)
ENGINE_EASING_FAMILY(Elastic)
ENGINE_EASING_FAMILY(Bounce)
#undef ENGINE_EASING_FAMILY

}  // namespace engine::easing
