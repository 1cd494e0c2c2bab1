/*
 * Three birds each have a perched picture and a hidden flying sprite at the same spot, and alpha
 * decides which of the two is seen. The constructor draws the spots, start() draws who perches and
 * sets the flight timer, and a tap or that timer leads to fly(), which hands the birds to
 * launch(). The caller's flown_ mark lets only the first flight through.
 */
#include "game/scenes/kit/bird_flock.hpp"

#include "game/scenes/kit/reach.hpp"

namespace game::kit {

BirdFlock::BirdFlock(WorldScene& s, BirdFlockSpec spec, bool& flown, engine::Group* parent)
    : s_(s), spec_(std::move(spec)), flown_(flown) {
    engine::Group* into = parent ? parent : &s.content();
    auto& d = s.display();
    for (int i = 0; i < 3; ++i) {
        const BirdPerch& b = spec_.birds[i];
        // Some scenes send one bird the other way.
        auto sheet = d.newImageSheet(b.sheet.empty() ? spec_.sheet : b.sheet, 138, 102, 14);
        auto sprite = d.newSprite(into, sheet, {{.name = "flying", .start = 1, .count = 14, .time = 300, .loopCount = 0}});
        sprite->name = "birdFlying" + std::to_string(i + 1);
        sprite->x = reach(s).randomInt(b.xMin, b.xMax);
        sprite->y = reach(s).randomInt(b.yMin, b.yMax);
        sprite->setScale(b.scale);
        sprite->alpha = 0;
        flying_[i] = sprite;
    }
    for (int i = 0; i < 3; ++i) {
        auto pic = s.picture("images/objects_core/obj_bird_" + std::to_string(reach(s).randomInt(1, 3)) + ".png", flying_[i]->x,
                             flying_[i]->y, into);
        pic->name = "birdPerched" + std::to_string(i + 1);
        pic->setScale(spec_.birds[i].scale);
        perched_[i] = pic;
        s.onTouch(pic, [this](engine::TouchEvent& e) {
            // A perched bird swallows its touch, also once the flock has flown.
            if (e.phase == engine::Phase::Began && !flown_) fly();
            return true;
        });
    }
}

int BirdFlock::perchedCount() const {
    int n = 0;
    for (auto& p : perched_) n += p->alpha > 0 ? 1 : 0;
    return n;
}

// Draw 1 leaves the three pictures as they are, 2 shows one or two, and 3 hides them and sets no
// timer. With 1 or 2 the flock leaves by itself after 1600 to 4000 ms.
void BirdFlock::start() {
    const int draw = reach(s_).randomInt(1, 3);
    if (draw >= 2)
        for (auto& p : perched_) p->alpha = 0;
    if (draw == 2) {
        // Two independent draws: the same bird twice leaves it alone on its perch.
        perched_[reach(s_).randomInt(0, 2)]->alpha = 1;
        perched_[reach(s_).randomInt(0, 2)]->alpha = 1;
    }
    if (draw <= 2) timers_[0] = s_.duringVisit(reach(s_).randomInt(1600, 4000), [this] { fly(); });
}

void BirdFlock::fly() {
    // After a tap the flight timer can still fire, and it ends here.
    if (flown_) return;
    flown_ = true;
    s_.sfx("birdsChirpingFlying", 0.3);
    // Only the birds perched at this moment take part.
    for (int i : {1, 0, 2}) {
        if (perched_[i]->alpha <= 0) continue;
        // Bird index 1 has offset 0 and leaves at once; index 0 follows after 100 ms in timers_[1]
        // and index 2 after 200 ms in timers_[2], since timers_[0] holds the flight timer.
        if (kStartOffsets[i] <= 0) launch(i);
        else timers_[i == 0 ? 1 : 2] = s_.duringVisit(kStartOffsets[i], [this, i] { launch(i); });
    }
}

void BirdFlock::launch(int i) {
    perched_[i]->alpha = 0;
    auto& sprite = flying_[i];
    sprite->alpha = 1;
    sprite->play();
    s_.tween(sprite, {.time = kFlightMs, .x = spec_.birds[i].targetX, .y = kTargetY, .xScale = kEndScale, .yScale = kEndScale});
}

void BirdFlock::stop() {
    for (auto& id : timers_) {
        s_.callOff(id);
    }
    for (auto& f : flying_) s_.stopTweens(f);
}

}  // namespace game::kit
