/*
 * Chooses the frame rate by comparing the major version, as a number, with a limit for each
 * platform.
 */
#include "game/config.hpp"

#include <cctype>

namespace game::config {

double frameRate(const std::string& platformName, const std::string& platformVersion) {
    std::string digits;
    for (char c : platformVersion) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        digits += c;
    }
    // The limit of six digits keeps std::stoi within int.
    if (digits.empty() || digits.size() > 6) return 60;
    const int major = std::stoi(digits);
    if (platformName == "ios" && major < 11) return 30;
    if (platformName == "android" && major < 7) return 30;
    return 60;
}

}  // namespace game::config
