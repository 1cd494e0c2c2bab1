#pragma once
// The build flags of this edition. Defaults come from the build; the harness can set any of
// them for a test, so every edition and the desktop layout are tested in one build.
#include <string>

namespace game {

struct BuildFlags {
    int publishForAppStore = EMBERWAKE_STORE_EDITION;  // 1 Apple .. 6 Steam PC
    bool publishOnDesktop = EMBERWAKE_DESKTOP;
    bool appSkipIntro = EMBERWAKE_SKIP_INTRO;
    bool showErrors = EMBERWAKE_SHOW_ERRORS;
    std::string appVersionString = EMBERWAKE_VERSION_STRING;
    std::string appTitle = EMBERWAKE_TITLE;

    // The label the console banner prints.
    std::string storeLabel() const;
};

}  // namespace game
