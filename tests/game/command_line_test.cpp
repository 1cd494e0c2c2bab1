// What the program does with its command line: the save folder, help, and what it refuses.
#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/wait.h>

#include "game/command_line.hpp"

namespace {

using Action = game::CommandLine::Action;

// Builds the argument list main would receive, with the program's name in front. The pointers
// refer to strings inside args, which is not changed after they are taken, so they stay valid
// during the call.
game::CommandLine parse(std::vector<std::string> args) {
    args.insert(args.begin(), "emberwake");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    // The closing null is not counted: with one option args.size() is 2, and argv[2] is null.
    argv.push_back(nullptr);
    return game::parseCommandLine(static_cast<int>(args.size()), argv.data());
}

TEST(CommandLine, OptionsHelpAndRefusals) {
    ::setenv("EMBERWAKE_DOCUMENTS", "/env", 1);
    // One command line and its expected outcome; the last two fields are compared only for the
    // action that uses them.
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string documents;  // Play only
        std::string error;      // Refuse only: a part of the one line
    };
    // The environment's folder is used when no option gives one, the last --documents wins over
    // earlier ones, and --help wins over a folder. A missing and an empty folder are refused with
    // the same words, whichever way they are written.
    const Case cases[] = {
        {{}, Action::Play, "/env", ""},
        {{"--documents", "/a"}, Action::Play, "/a", ""},
        {{"--documents=/b"}, Action::Play, "/b", ""},
        {{"--documents", "/a", "--documents=/c"}, Action::Play, "/c", ""},
        {{"--help"}, Action::Help, "", ""},
        {{"--documents", "/a", "--help"}, Action::Help, "", ""},
        {{"--documents"}, Action::Refuse, "", "--documents needs a folder"},
        {{"--documents="}, Action::Refuse, "", "--documents needs a folder"},
        {{"--documents", ""}, Action::Refuse, "", "--documents needs a folder"},
        {{"--fullscreen"}, Action::Refuse, "", "unknown option '--fullscreen'"},
        {{"save"}, Action::Refuse, "", "unknown option 'save'"},
    };
    for (const auto& c : cases) {
        std::string label;
        for (const auto& a : c.args) label += a + " ";
        // Names the arguments in a failure message, as the cases share the checks below.
        SCOPED_TRACE(label);
        const auto line = parse(c.args);
        EXPECT_EQ(line.action, c.action);
        if (c.action == Action::Play) {
            EXPECT_EQ(line.documents, c.documents);
        }
        if (c.action == Action::Refuse) {
            EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
            // The error must fit on one line, so it may not contain a line break.
            EXPECT_EQ(line.error.find('\n'), std::string::npos);
        }
    }
    ::unsetenv("EMBERWAKE_DOCUMENTS");
}

TEST(CommandLine, UsageNamesTheOptionsTheVariableAndTheDefaultFolder) {
    // Only these parts are required, so the wording around them can change freely.
    const std::string text = game::usage("emberwake");
    for (const char* part : {"--documents DIR", "--help", "EMBERWAKE_DOCUMENTS", "~/.local/share/emberwake",
                             "XDG_DATA_HOME"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

// The program itself: help exits 0 on standard output, a refusal 2 with the usage.
TEST(CommandLine, TheProgramExitsWithTheRightCodes) {
    // The path of the built program comes in as a macro from the build.
    const std::string program = EMBERWAKE_PROGRAM;
    EXPECT_EQ(std::system((program + " --help > /dev/null 2>&1").c_str()), 0);
    // std::system returns a wait status and not the exit code itself; on Linux an exit with 2
    // comes back as 512. So the test first makes sure of a normal exit and then extracts the code.
    const int refused = std::system((program + " --nonsense > /dev/null 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(refused));
    EXPECT_EQ(WEXITSTATUS(refused), 2);
    // An option without its value ends with the same code as an unknown one.
    const int noFolder = std::system((program + " --documents > /dev/null 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(noFolder));
    EXPECT_EQ(WEXITSTATUS(noFolder), 2);
}

}  // namespace
