/*
 * Tests whether the latest inputs spell a code, with the inputs kept in the settings between
 * calls. record() reads the saved list, lets recordInput() add to it, then writes it back and
 * saves, whether or not the code is met. It reports the opening but sets no solved flag; that is
 * left to its caller. The table at the end gives each lock its settings key, code and flag.
 */
#include "game/scenes/kit/sequence_lock.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace game::kit {

bool recordInput(std::vector<int>& latest, int input, const std::vector<int>& code) {
    const size_t n = code.size();
    // One entry only: the list never grows past N once it holds N.
    if (n > 0 && latest.size() >= n) latest.erase(latest.begin());
    latest.push_back(input);
    if (n == 0 || latest.size() < n) return false;
    // Compares the tail only, since a saved list may be longer than the code. With code 1, 3, 2, 1
    // and 1, 1, 3, 2 saved, input 1 drops the oldest entry and leaves a match.
    return std::equal(code.begin(), code.end(), latest.end() - static_cast<std::ptrdiff_t>(n));
}

SequenceLock::SequenceLock(Game& g, SequenceLockSpec spec)
    : g_(g),
      spec_(std::move(spec)),
      state_(spec_.stateKey, {}, slots::numbers<int>(0, [](double v, int) { return static_cast<int>(std::lround(v)); })) {}

std::vector<int> SequenceLock::inputs() const { return state_.read(g_.settings); }

bool SequenceLock::record(int input) {
    const bool wasSolved = solved();
    auto latest = inputs();
    const bool opened = recordInput(latest, input, spec_.code);
    state_.write(g_.settings, latest);
    g_.core.saveSettings();
    return opened && !wasSolved;
}

const std::vector<std::pair<std::string, SequenceLockSpec>>& sequenceLockMembers() {
    static const std::vector<std::pair<std::string, SequenceLockSpec>> members = {
        {"ropes", {"puzzleHut1InsideCabinet", {1, 3, 2, 1}, flag::hut1InsideCabinetPuzzleSolved}},
        {"piano", {"puzzleHut1InsidePiano", {6, 7, 8, 8, 3, 2}, flag::hut1InsidePianoPuzzleSolved}},
        {"gongs", {"puzzleHutAltarGong", {1, 1, 2, 3, 2, 3}, flag::hutAltarGongPuzzleSolved}},
        {"hoops", {"puzzleTempleCourtPuzzle1", {2, 2, 1, 2, 2}, flag::templeCourtPuzzle1Solved}},
        {"buttons", {"puzzleTemplePoolRoom1", {4, 4, 1, 3}, flag::templePoolRoom1PuzzleSolved}},
    };
    return members;
}

const SequenceLockSpec& sequenceLockMember(const std::string& name) {
    for (const auto& [n, spec] : sequenceLockMembers())
        if (n == name) return spec;
    throw std::out_of_range("no sequence lock named " + name);
}

}  // namespace game::kit
