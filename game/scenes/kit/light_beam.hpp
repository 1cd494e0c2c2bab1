#pragma once
// A beam of light carried from holder to holder: segment k ends at the k-th holder in the beam's
// order. Once the light has come, the unbroken run of filled holders from the beam's start shows
// its segments short, and the next segment runs on, full, past its empty holder; a holder filled
// after a gap adds nothing until the gap is filled. The beam is whole when every holder is filled.
//
// Members: scenes.temple_inside_2.
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

// The beam's rules apart from its pictures.
struct Beam {
    enum class Look { Hidden, Short, Full };
    // The look of each segment, given which holders are filled, in beam order.
    static std::vector<Look> looks(const std::vector<bool>& filled, bool lit);
    static bool whole(const std::vector<bool>& filled, bool lit);
};

struct LightBeamSpec {
    std::vector<Flag> holders;         // each holder's flag, in beam order
    std::vector<engine::Point> at;     // each segment's position
    Flag litFlag;                      // the light has come
    // Segment k's pictures are prefix + k + ".png" (short) and prefix + k + "_full.png" (full).
    std::string prefix;
};

class LightBeam {
public:
    // Makes the full segments, a copy of the first for its flash ("beamFlash"), then the short
    // ones, all hidden, in `parent`.
    LightBeam(WorldScene& s, LightBeamSpec spec, engine::Group* parent);

    std::vector<bool> filled() const;
    // Shows each segment as the holders and the light say, at once.
    void refresh();
    bool whole() const { return Beam::whole(filled(), s_.step(spec_.litFlag)); }
    // The light arrives along the first segment, which stays, with a flash over it.
    void arrive(double ms);
    // Every picture of the beam, for what fades it out.
    std::vector<std::shared_ptr<engine::Image>> pictures() const;

private:
    WorldScene& s_;
    LightBeamSpec spec_;
    std::vector<std::shared_ptr<engine::Image>> full_, short_;
    std::shared_ptr<engine::Image> flash_;
};

}  // namespace game::kit
