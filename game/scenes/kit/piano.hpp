#pragma once
// A piano whose eight keys are the inputs of a sequence lock: each key plays its note and
// lights up; the right tune opens the lock.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/kit/sequence_lock.hpp"
#include "game/scenes/kit/world_scene.hpp"

namespace game::kit {

struct PianoSpec {
    std::string keysFolder = "images/puzzles/shanty_2_floor_1_piano";  // key_1.png .. key_8.png, the lit keys
    std::array<double, 8> keyX{213, 297, 381, 464, 551, 635, 718, 787};
    double keyY = 328;
    // Each key lies above the ones made before it, so where two overlap the one nearer the
    // middle takes the tap.
    std::array<int, 8> order{1, 8, 2, 7, 3, 6, 4, 5};
    std::string soundPrefix = "pianoKey";  // + 1..8
    double soundFactor = 0.8;
    double flashMs = 300;  // in, then out again
    SequenceLockSpec lock;
    std::function<void()> onSolved;  // the member's solve
};

class Piano {
public:
    // Makes the eight keys (invisible, taking touches over their whole picture).
    Piano(WorldScene& s, PianoSpec spec, engine::Group* parent = nullptr);

    // What a touch on key n (1..8) does: the note, the flash, the input.
    void press(int n);
    const std::shared_ptr<engine::Image>& key(int n) const { return keys_.at(static_cast<size_t>(n - 1)); }
    SequenceLock& lock() { return lock_; }

private:
    WorldScene& s_;
    PianoSpec spec_;
    SequenceLock lock_;
    std::array<std::shared_ptr<engine::Image>, 8> keys_;
};

}  // namespace game::kit
