/*
 * Shows a laid object and hands its glow to the flicker kept by reach(). Laying starts the glow
 * from hidden, at once or after a delay; a later show with the flag set starts it from half
 * opacity.
 */
#include "game/scenes/kit/glowing_socket.hpp"

#include "game/scenes/kit/reach.hpp"

namespace game::kit {

GlowingSocket::GlowingSocket(WorldScene& s, engine::ObjRef object, engine::ObjRef glow, SocketSpec spec)
    : s_(s), object_(std::move(object)), glow_(std::move(glow)), spec_(std::move(spec)) {
    // Without a flag nothing is restored here, and showLaid() is left to the caller.
    if (!spec_.flag.empty())
        s.bind([this] {
            if (s_.step(spec_.flag)) showLaid();
        });
}

void GlowingSocket::showLaid() {
    if (object_) object_->alpha = 1;
    glow_->alpha = 0.5;
    reach(s_).core.glow(glow_);
}

void GlowingSocket::lay() {
    if (object_) object_->alpha = 1;
    WorldScene* s = &s_;
    const std::string sound = spec_.glowSound;
    const double factor = spec_.glowSoundFactor;
    // Weak, so a delayed start neither keeps the glow alive nor touches one that is gone.
    std::weak_ptr<engine::DisplayObject> weak = glow_;
    auto start = [s, weak] {
        if (auto glow = weak.lock()) {
            glow->alpha = 0;
            reach(*s).core.glow(glow);
        }
    };
    if (spec_.glowDelay <= 0) {
        if (!sound.empty()) s->play(sound, factor);
        start();
        return;
    }
    s->later(spec_.glowDelay, {.tables = [s, sound, factor] {
                                   if (!sound.empty()) s->play(sound, factor);
                               },
                               .view = start});
}

}  // namespace game::kit
