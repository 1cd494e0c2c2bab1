#pragma once
// What the program takes on its command line: the save folder, or a request for help.
#include <filesystem>
#include <string>

namespace game {

struct CommandLine {
    enum class Action { Play, Help, Refuse } action = Action::Play;
    std::filesystem::path documents;  // the save folder (Play)
    std::string error;                // one line (Refuse)
};

CommandLine parseCommandLine(int argc, const char* const* argv);
// The options, the environment variable and the default save folder.
std::string usage(const std::string& program);

}  // namespace game
