#pragma once
// The sound effects: key to file, loaded once at start-up.
#include <string>
#include <utility>
#include <vector>

namespace game::tables {

const std::vector<std::pair<std::string, std::string>>& soundFX();

}  // namespace game::tables
