/*
 * Chooses the next hint by walking an ordered list of goals and returning the first one still
 * open, and limits how fast new hints come with a ten-minute countdown. The seconds left live in
 * the settings, not in the object, so the countdown can resume from a save and a game reset can
 * end it from outside. A tap goes through askForHint, which shows a new hint, repeats the last
 * one, or brings up a tooltip while the countdown runs. Starting writes the full time first,
 * because showing and running both read it back.
 */
#include "game/lib/hints.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

#include "game/game.hpp"
#include "game/lib/walkthrough.hpp"
#include "game/tables/languages.hpp"
#include "game/tables/steps.hpp"

namespace game {

namespace {

// resetGame writes 0 under this same key, so the two spellings must stay equal.
const char* const kSecondsLeft = "hintsCooldownSecondsLeft";

// Falls back to a fixed English sentence when the language has no "hints" object, lacks the
// category, or holds something other than a string there, so a gap in a translation still gives
// the dialog a text.
std::string categoryText(const Game& g, std::string_view category) {
    const Json& lang = tables::readingTable(g.languages, g.setting("language", "english"));
    auto hints = lang.find("hints");
    if (hints != lang.end() && hints->is_object()) {
        auto entry = hints->find(std::string(category));
        if (entry != hints->end() && entry->is_string()) return entry->get<std::string>();
    }
    return "No hint found";
}

// The two parts are joined without a separator, so a space between them has to be part of one of
// the strings.
Hint makeHint(const Game& g, std::string_view category, std::string_view location, std::string_view video) {
    return {categoryText(g, category) + std::string(location), std::string(video)};
}

}  // namespace

// ---------------------------------------------------------------- the next hint

Hint Hints::findNext() const {
    using namespace walkthrough;
    const bool trail5 = g_.step(kTrail5Flag);
    const bool lagoon2 = g_.step(kLagoon2Flag);
    // The order of the rows is the order of the hints: the first row that is not skipped ends the
    // search.
    for (const Row& row : order()) {
        switch (row.test) {
            case Test::Flag:
                // A reached goal is skipped before its hook is looked at, so a hook in the wrong
                // place no longer matters for it.
                if (g_.step(row.goal)) continue;
                if (row.hook != Hook::None) {
                    // Where the hook hangs decides the detour: fetch it, hang it, or the goal itself.
                    const bool here = row.hook == Hook::Trail5 ? trail5 : lagoon2;
                    // For a row that needs the hook at Trail5, with trail5 false and lagoon2 true,
                    // here is false and there is true, so the hint is to take the hook back. With
                    // both false the hint is to hang it. With trail5 alone true, the code falls
                    // through to the row's own hint.
                    const bool there = row.hook == Hook::Trail5 ? lagoon2 : trail5;
                    const HookSide& side = hookSide(row.hook);
                    if (there && !here) return makeHint(g_, side.takeBack.category, side.takeBack.location, side.takeBack.video);
                    if (!there && !here) return makeHint(g_, side.hang.category, side.hang.location, side.hang.video);
                    if (there && here) continue;
                }
                return makeHint(g_, row.category, row.location, row.video);
            // Judged by the current scene instead of a step flag, so this row keeps answering
            // until the player stands in the end scene.
            case Test::NotEndScene:
                if (g_.setting("currentScene") == kEndScene) continue;
                return makeHint(g_, row.category, row.location, row.video);
            // Has no condition, so a row placed after one of this kind is out of reach.
            case Test::Otherwise:
                return makeHint(g_, row.category, row.location, row.video);
        }
    }
    return makeHint(g_, "gameCompleted", "", "");
}

// ---------------------------------------------------------------- the cooldown

int Hints::secondsLeft() const {
    // A damaged save must not hold hints back or count below zero.
    return std::max(0, static_cast<int>(number(g_.settings, kSecondsLeft, 0)));
}

// A settings file without this entry counts as having the cooldown on.
bool Hints::cooldownOn() const { return boolean(g_.settings, "hintsCooldownOn", true); }

bool Hints::isCounting() const { return countdown_ != 0 && g_.engine.timers.isActive(countdown_); }

// The thresholds must stay in descending order because the first match wins: 599 gives -10, 539
// gives -16, 45 gives -64 and 29 gives -68.
double Hints::maskLevel(int s) {
    // From the whole-but-covered look just after the start down to the last half minute.
    static constexpr std::array<std::pair<int, double>, 11> levels = {{{540, -10},
                                                                       {480, -16},
                                                                       {420, -22},
                                                                       {360, -28},
                                                                       {300, -34},
                                                                       {240, -40},
                                                                       {180, -46},
                                                                       {120, -52},
                                                                       {60, -58},
                                                                       {30, -64},
                                                                       {0, -68}}};
    for (const auto& [from, offset] : levels)
        if (s >= from) return offset;
    return -68;
}

// Minutes are not padded but seconds are, so 65 becomes "1:05" and 600 becomes "10:00". Negative
// input reads "0:00".
std::string Hints::formatTimeLeft(int s) {
    s = std::max(0, s);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%01d:%02d", s / 60, s % 60);
    return buf;
}

// With the cooldown switched off, the two calls at the end cancel it again and put the stored
// seconds back to 0.
void Hints::startCooldownTimer() {
    stopCooldownTimer();
    g_.settings[kSecondsLeft] = kCooldownSeconds;
    g_.core.saveSettings();
    if (g_.hud.btnHUDHintsCooldownText) g_.hud.btnHUDHintsCooldownText->setText(formatTimeLeft(kCooldownSeconds));
    showCooldownTimer();
    runCooldownTimer();
}

// Continues from the stored seconds without refilling them, which is how a countdown resumes. With
// 0 left no timer is made.
void Hints::runCooldownTimer() {
    // Without this, an older countdown would keep ticking beside the new one, taking two seconds
    // off per second, and its id would be lost.
    stopCooldownTimer();
    if (!cooldownOn()) {
        cancelCooldownTimer();
        return;
    }
    const int s = secondsLeft();
    if (s > 0) countdown_ = g_.engine.timers.performWithDelay(1000, [this] { tick(); }, s);
}

// Reads the seconds from the settings at every tick instead of keeping its own count, so a change
// made there takes effect within a second.
void Hints::tick() {
    int s = secondsLeft();
    if (s <= 0) {
        // Cleared under the running countdown (the game reset): end it here, at zero.
        g_.settings[kSecondsLeft] = 0;
        stopCooldownTimer();
        hideCooldownTimer();
        return;
    }
    --s;
    g_.settings[kSecondsLeft] = s;  // saved with the next save of the settings
    if (g_.hud.btnHUDHintsCooldownText) g_.hud.btnHUDHintsCooldownText->setText(formatTimeLeft(s));
    if (g_.hud.btnHUDHints) g_.hud.btnHUDHints->maskY = maskLevel(s);
    if (s == 0) {
        stopCooldownTimer();
        hideCooldownTimer();
    }
}

// Leaves the stored seconds alone, so runCooldownTimer can pick them up later; cancelCooldownTimer
// is the one that drops them. Zeroing the id makes a second call do nothing.
void Hints::stopCooldownTimer() {
    if (countdown_) g_.engine.timers.cancel(countdown_);
    countdown_ = 0;
}

// Changes the look of the button but starts no timer; runCooldownTimer does that.
void Hints::showCooldownTimer() {
    if (!cooldownOn()) {
        cancelCooldownTimer();
        return;
    }
    g_.engine.print("Showing cooldown");
    auto& hud = g_.hud;
    const int s = secondsLeft();
    if (hud.btnHUDHints) hud.btnHUDHints->maskY = maskLevel(s);
    if (hud.btnHUDHintsTransparent) hud.btnHUDHintsTransparent->alpha = 0.5;
    if (hud.btnHUDHintsCooldownText) {
        // After a restart the text still reads what the HUD was built with.
        hud.btnHUDHintsCooldownText->setText(formatTimeLeft(s));
        hud.btnHUDHintsCooldownText->alpha = 1;
    }
}

void Hints::hideCooldownTimer() {
    auto& hud = g_.hud;
    if (hud.btnHUDHintsTransparent) hud.btnHUDHintsTransparent->alpha = 0;
    if (hud.btnHUDHints) hud.btnHUDHints->maskY = kMaskWhole;
    if (hud.btnHUDHintsCooldownText) hud.btnHUDHintsCooldownText->alpha = 0;
}

void Hints::cancelCooldownTimer() {
    stopCooldownTimer();
    g_.settings[kSecondsLeft] = 0;
    g_.core.saveSettings();
    hideCooldownTimer();
}

// ---------------------------------------------------------------- asking for a hint

bool Hints::askForHint() {
    g_.core.playSoundFX("menuButtonClick", 0, 1);
    if (cooldownOn() && !boolean(g_.settings, "hintsCooldownAlertShown", false)) {
        // Marked and saved first, so it never shows twice even if the app ends under it.
        g_.settings["hintsCooldownAlertShown"] = true;
        g_.core.saveSettings();
        g_.engine.native.showAlert("", g_.core.getLangText("hintsCooldownTimerSettingAlert"), {g_.core.getLangText("btnOkay")});
    }
    const Hint next = findNext();
    // Three outcomes: with no countdown in force the hint is stored and shown as new; during one,
    // the hint already given may be read again; if the player has moved on to a different hint,
    // the tooltip asks for patience.
    if (secondsLeft() == 0 || !cooldownOn()) {
        g_.settings["lastHintShownText"] = next.text;
        g_.settings["lastHintShownVideo"] = next.video;
        g_.core.saveSettings();
        g_.core.showHelpDialog(next.text);
    } else if (next.text == g_.setting("lastHintShownText")) {
        g_.core.showHelpDialog(g_.setting("lastHintShownText"));
    } else {
        showCooldownTooltip();
    }
    // Seconds are still 0 here only if the hint above was given as new, so rereading an old hint
    // does not restart the countdown.
    if (cooldownOn() && secondsLeft() == 0) startCooldownTimer();
    return true;
}

// ---------------------------------------------------------------- the cooldown tooltip

void Hints::showCooldownTooltip() {
    const auto& tip = g_.hud.btnHUDHintsCooldownTooltip.group;
    if (!tip) return;
    // A tooltip caught mid-way stops where it is; one resting fully shown keeps its pending fade-out.
    g_.engine.tweens.cancel(tip);
    if (tip->alpha > 0) return;
    // A leftover rest timer would fade the new bubble out too early.
    if (tooltipRest_) g_.engine.timers.cancel(tooltipRest_);
    tooltipRest_ = 0;
    // The bubble takes 200 ms to appear and 1000 ms to slide, then rests 2000 ms before fading.
    g_.hud.bringBubbleIn(tip, {.y = 30, .onComplete = [this] {
                                   tooltipRest_ = g_.engine.timers.performWithDelay(2000, [this] {
                                       tooltipRest_ = 0;
                                       fadeOutCooldownTooltip();
                                   });
                               }});
}

// The offset returns to 0 after the fade, out of sight, so that the next showing again has the way
// from 0 to 30 to slide.
void Hints::fadeOutCooldownTooltip() {
    const auto& tip = g_.hud.btnHUDHintsCooldownTooltip.group;
    g_.engine.tweens.to(tip, {.time = 200, .alpha = 0, .onComplete = [this] {
                                  if (const auto& t = g_.hud.btnHUDHintsCooldownTooltip.group) t->y = 0;
                              }});
}

void Hints::hideCooldownTooltip() {
    const auto& tip = g_.hud.btnHUDHintsCooldownTooltip.group;
    if (!tip || tip->alpha <= 0) return;
    g_.engine.tweens.cancel(tip);
    if (tooltipRest_) g_.engine.timers.cancel(tooltipRest_);
    tooltipRest_ = 0;
    fadeOutCooldownTooltip();
}

// ---------------------------------------------------------------- the video

std::string Hints::videoURL(const std::string& videoId) {
    std::string site = EMBERWAKE_VIDEO_SITE;
    while (!site.empty() && site.back() == '/') site.pop_back();
    // The id comes from the saved settings: escape anything that could leave the path segment.
    std::string id;
    // The unsigned type matters: a negative char would be widened and print more than two hex
    // digits. As an example, "a/b" becomes "a%2Fb".
    for (unsigned char c : videoId) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_') {
            id += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            id += buf;
        }
    }
    return site + "/embed/" + id + "?&controls=0&fs=0&modestbranding=1&rel=0&playsinline=1";
}

// Uses the stored video instead of asking findNext again, since the next hint may have changed
// since the dialog was filled.
void Hints::watchVideo() {
    g_.core.playSoundFX("menuButtonClick", 0, 1);
    g_.engine.native.openURL(videoURL(g_.setting("lastHintShownVideo")));
}

}  // namespace game
