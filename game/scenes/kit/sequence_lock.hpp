#pragma once
// A lock opened by entering a fixed sequence: it remembers the latest inputs in the settings,
// oldest first, and tests them after every input. There is no submit and no record on screen;
// a wrong input neither clears the list nor plays a sound.
#include <string>
#include <vector>

#include "game/game.hpp"
#include "game/tables/slot.hpp"

namespace game::kit {

// Adds `input` to `latest`: a list already holding code.size() or more entries loses its oldest
// one first. True when the last code.size() entries now equal the code.
bool recordInput(std::vector<int>& latest, int input, const std::vector<int>& code);

struct SequenceLockSpec {
    std::string stateKey;   // a settings list, empty by default
    std::vector<int> code;  // its length is the lock's length N
    Flag solvedFlag; // once set, an input still counts but never opens the lock again
};

// The locks of the tree huts and the temple, by name: "ropes", "piano", "gongs", "hoops",
// "buttons". Each scene keeps its own rule of which touch is an input and what opening does.
const SequenceLockSpec& sequenceLockMember(const std::string& name);
const std::vector<std::pair<std::string, SequenceLockSpec>>& sequenceLockMembers();

class SequenceLock {
public:
    SequenceLock(Game& g, SequenceLockSpec spec);

    // The saved inputs, oldest first (a damaged entry reads as none).
    std::vector<int> inputs() const;
    // Records one input, saves the settings at once; true when this input opens the lock
    // (never while its solved flag is set).
    bool record(int input);
    bool solved() const { return !spec_.solvedFlag.empty() && g_.step(spec_.solvedFlag); }
    const SequenceLockSpec& spec() const { return spec_; }

private:
    Game& g_;
    SequenceLockSpec spec_;
    const Slot<std::vector<int>> state_;
};

}  // namespace game::kit
