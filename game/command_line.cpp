/*
 * Turns the argument list into one CommandLine and writes the help text. Arguments are read from
 * left to right, and the first --help or refused argument ends the reading. A later --documents
 * therefore replaces an earlier one, and the default folder is looked up only if none was given.
 */
#include "game/command_line.hpp"

#include "engine/io/files.hpp"

namespace game {

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine c;
    const std::string option = "--documents";
    auto refuse = [&](std::string why) {
        c.action = CommandLine::Action::Refuse;
        c.error = std::move(why);
        return c;
    };
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            c.action = CommandLine::Action::Help;
            return c;
        }
        if (arg == option) {
            // The next argument is taken as the folder whatever it looks like: "--documents
            // --help" names a folder called "--help".
            if (i + 1 >= argc || !argv[i + 1] || !*argv[i + 1]) return refuse("--documents needs a folder");
            c.documents = argv[++i];
        } else if (arg.rfind(option + "=", 0) == 0) {
            // The option has 11 characters and the equals sign is the twelfth, so "--documents="
            // alone has no folder and "--documents=/tmp/a" yields "/tmp/a".
            if (arg.size() == option.size() + 1) return refuse("--documents needs a folder");
            c.documents = arg.substr(option.size() + 1);
        } else {
            return refuse("unknown option '" + arg + "'");
        }
    }
    if (c.documents.empty()) c.documents = engine::Files::defaultDocumentsDir();
    return c;
}

std::string usage(const std::string& program) {
    return "Usage: " + program + " [--documents DIR]\n"
           "\n"
           "Options:\n"
           "  --documents DIR  save the game in DIR (also --documents=DIR)\n"
           "  --help           show this help and exit\n"
           "\n"
           "Environment:\n"
           "  EMBERWAKE_DOCUMENTS  the save folder when --documents is not given\n"
           "\n"
           "Default save folder: $XDG_DATA_HOME/emberwake, else ~/.local/share/emberwake\n"
           "(here: " + engine::Files::defaultDocumentsDir().string() + ")\n";
}

}  // namespace game
