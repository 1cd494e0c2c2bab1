#include "game/scenes/kit/sequence_lock.hpp"

#include <algorithm>
#include <cmath>

namespace game::kit {

bool recordInput(std::vector<int>& latest, int input, const std::vector<int>& code) {
    const size_t n = code.size();
    // One entry only: the list never grows past N once it holds N.
    if (n > 0 && latest.size() >= n) latest.erase(latest.begin());
    latest.push_back(input);
    if (n == 0 || latest.size() < n) return false;
    return std::equal(code.begin(), code.end(), latest.end() - static_cast<std::ptrdiff_t>(n));
}

std::vector<int> SequenceLock::inputs() const {
    std::vector<int> out;
    for (double v : numbers(g_.settings, spec_.stateKey, {})) out.push_back(static_cast<int>(std::lround(v)));
    return out;
}

bool SequenceLock::record(int input) {
    auto latest = inputs();
    const bool opened = recordInput(latest, input, spec_.code);
    g_.settings[spec_.stateKey] = latest;
    g_.core.saveSettings();
    return opened;
}

}  // namespace game::kit
