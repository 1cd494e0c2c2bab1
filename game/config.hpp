#pragma once
// The engine's application settings for this game: the stage and its frame rate.
#include <string>

namespace game::config {

inline constexpr double kContentWidth = 1024;
inline constexpr double kContentHeight = 768;
inline constexpr const char* kMode = "release";

// 60 frames per second; 30 on iOS before 11 and Android before 7. The major version is the run
// of leading digits of the version string; none counts as a new version.
double frameRate(const std::string& platformName, const std::string& platformVersion);

}  // namespace game::config
