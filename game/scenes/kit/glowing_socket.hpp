#pragma once
// A glow picture over a laid object that flickers for good once the object is in place.
// Members: the three tablet slots (scenes.trail_3_tablet_slot, scenes.beach_2_tablet_slot,
// scenes.pond_1_tablet_slot) and the slots seen from their locations (scenes.trail_3,
// scenes.beach_2, scenes.pond_1), the three pool cells (scenes.temple_pool_cell_1 .. _3) and the
// roof altar's diamond (scenes.temple_top_altar, which shows its glow only and fades it itself
// during the altar light cut scene).
#include <memory>
#include <string>

#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct SocketSpec {
    Flag flag;                     // once set, every show "will" shows the object and the glow
    std::string glowSound;         // at the laying, when the glow starts ("" : none)
    double glowSoundFactor = 1;
    double glowDelay = 0;          // the laying's wait before the glow starts; 0: at once
};

class GlowingSocket {
public:
    // `object` may be null (a socket that only glows); both pictures should start at opacity 0.
    GlowingSocket(WorldScene& s, engine::ObjRef object, engine::ObjRef glow, SocketSpec spec);

    // The laying: the object shows at once; after the delay the sound plays (also when the
    // player has left by then) and the glow starts from hidden (only while the visit lasts).
    void lay();
    // A later show: the object shows and the glow flickers from 0.5.
    void showLaid();
    const engine::ObjRef& glow() const { return glow_; }

private:
    WorldScene& s_;
    engine::ObjRef object_, glow_;
    SocketSpec spec_;
};

}  // namespace game::kit
