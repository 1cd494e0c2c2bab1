#include "tests/support/answers.hpp"

#include <array>
#include <deque>
#include <unordered_map>

namespace testing_support {

std::vector<int> slidingTileTaps() {
    // A search over where the empty cell and the three symbols are: the plain tiles do not matter.
    using State = std::array<int, 4>;  // empty, symbol 1, symbol 2, symbol 3
    auto key = [](const State& s) { return ((s[0] * 26 + s[1]) * 26 + s[2]) * 26 + s[3]; };
    const State start = {13, 21, 11, 1};
    std::unordered_map<int, std::pair<int, int>> from;  // state -> (previous state, tapped cell)
    std::deque<State> queue = {start};
    from[key(start)] = {-1, 0};
    while (!queue.empty()) {
        const State s = queue.front();
        queue.pop_front();
        if (s[1] == 5 && s[2] == 15 && s[3] == 25) {
            std::vector<int> taps;
            for (int k = key(s); from[k].first != -1; k = from[k].first) taps.insert(taps.begin(), from[k].second);
            return taps;
        }
        const int e = s[0];
        for (int n : {e - 5, e + 1, e + 5, e - 1}) {
            if (n < 1 || n > 25 || (n == e + 1 && e % 5 == 0) || (n == e - 1 && e % 5 == 1)) continue;
            State t = s;
            t[0] = n;
            for (int i = 1; i < 4; ++i)
                if (s[i] == n) t[i] = e;
            if (from.count(key(t))) continue;
            from[key(t)] = {key(s), n};
            queue.push_back(t);
        }
    }
    return {};
}

}  // namespace testing_support
