/*
 * Keeps a one-line bar of text on screen for a set time and fades it in and out. load builds a bar
 * and makes it current; place, show and hide first swap in the HUD's bar if the current one was
 * removed, then work on whichever bar is current, or return without effect when there is none.
 * show sets the text and starts a timer whose callback fades the bar out, while hide drops that
 * timer and fades at once. hideTimer_ remembers the timer of the current bar, with 0 for none.
 */
#include "game/lib/message.hpp"

#include "game/game.hpp"

namespace game {

namespace {
// A bar built in a scene's view ends with that view; from then on the HUD's own bar speaks again,
// so the line keeps working for the rest of the run.
void fallBackToHudBar(Game& g, Message& m) {
    if (!m.groupUserDisplayMessage || !m.groupUserDisplayMessage->isRemoved() || !g.hud.groupHUD) return;
    auto bar = std::dynamic_pointer_cast<engine::Group>(g.hud.groupHUD->find("groupUserDisplayMessage"));
    if (!bar || bar->isRemoved()) return;
    auto bg = std::dynamic_pointer_cast<engine::Rect>(bar->find("userDisplayMessageBg"));
    auto text = std::dynamic_pointer_cast<engine::Text>(bar->find("userDisplayMessageText"));
    if (!bg || !text) return;
    // The members change only after all three parts were found, so they never mix pieces of two
    // bars.
    m.groupUserDisplayMessage = bar;
    m.userDisplayMessageBg = bg;
    m.userDisplayMessageText = text;
}
}  // namespace

void Message::load(engine::Group& parent) {
    auto& d = g_.engine.display;
    const Screen& s = g_.screen;
    const double visibleWidth = s.screenRight - s.screenLeft;
    groupUserDisplayMessage = d.newGroup(&parent);
    groupUserDisplayMessage->name = "groupUserDisplayMessage";
    // Alpha 0 is what show reads as "hidden", so the first text fades in.
    groupUserDisplayMessage->alpha = 0;
    userDisplayMessageBg = d.newRect(groupUserDisplayMessage.get(), s.centerX, s.screenTop + 40, visibleWidth, 84);
    userDisplayMessageBg->setFillColor(0, 0, 0, 0.8);
    userDisplayMessageBg->name = "userDisplayMessageBg";
    userDisplayMessageText = d.newText(groupUserDisplayMessage.get(), "", s.centerX, s.screenTop + 41,
                                       {"Georgia", 26, visibleWidth - 60, 0, engine::Align::Center});
    userDisplayMessageText->setFillColor(224 / 255.0, 202 / 255.0, 118 / 255.0);
    userDisplayMessageText->name = "userDisplayMessageText";
    // The timer of an earlier bar is forgotten here, not cancelled: its callback holds that bar
    // and still fades it.
    hideTimer_ = 0;
    std::weak_ptr<engine::Group> bar = groupUserDisplayMessage;
    groupUserDisplayMessage->addTouchListener([this, bar](engine::TouchEvent& e) {
        if (e.phase != engine::Phase::Began) return false;
        // Only the current bar answers; an older one left in a discarded view does nothing.
        if (bar.lock() == groupUserDisplayMessage) hide();
        return true;
    }, groupUserDisplayMessage);
}

void Message::place() {
    fallBackToHudBar(g_, *this);
    if (!groupUserDisplayMessage) return;
    // The offsets 40 and 41 repeat those in load and must change together with them.
    userDisplayMessageBg->y = g_.screen.screenTop + 40;
    userDisplayMessageText->y = g_.screen.screenTop + 41;
    userDisplayMessageBg->x = userDisplayMessageText->x = g_.screen.centerX;
}

bool Message::show(const std::string& text, double ms) {
    fallBackToHudBar(g_, *this);
    if (!groupUserDisplayMessage) return true;
    auto& tw = g_.engine.tweens;
    auto& timers = g_.engine.timers;
    auto bar = groupUserDisplayMessage;
    // Comes before alpha is read: a fade-out still running would carry on and hide the new text.
    tw.cancel(bar);
    userDisplayMessageText->setText(text);
    auto startTimer = [this, &tw, &timers, bar, ms] {
        // A new text gets its full time: with 4000 ms each, a second text shown after 3000 ms
        // starts to fade at 7000, not at 4000.
        if (hideTimer_) timers.cancel(hideTimer_);
        // A timer left running for an earlier bar must not forget the current bar's timer.
        auto self = std::make_shared<engine::TimerId>(0);
        *self = hideTimer_ = timers.performWithDelay(ms, [this, &tw, bar, self] {
            if (hideTimer_ == *self) hideTimer_ = 0;
            tw.to(bar, {.time = kTimedFadeOutMs, .alpha = 0});
        });
    };
    // A bar caught halfway through a fade, say at 0.3, jumps to full alpha; only one at exactly 0
    // fades in. An empty text blanks a visible bar and restarts its timer, but does not bring up a
    // hidden one.
    if (bar->alpha != 0) {
        bar->alpha = 1;
        startTimer();
    } else if (!text.empty()) {
        tw.to(bar, {.time = kFadeInMs, .alpha = 1});
        startTimer();
    }
    // The result is true on every path, also without a bar, so it does not tell whether a line
    // appeared.
    return true;
}

void Message::hide() {
    fallBackToHudBar(g_, *this);
    if (!groupUserDisplayMessage) return;
    if (hideTimer_) g_.engine.timers.cancel(hideTimer_);
    hideTimer_ = 0;
    g_.engine.tweens.cancel(groupUserDisplayMessage);
    g_.engine.tweens.to(groupUserDisplayMessage, {.time = kHideMs, .alpha = 0});
}

bool Message::wrongItem() {
    static const char* keys[] = {"wrongItemMessage1", "wrongItemMessage2", "wrongItemMessage3"};
    return show(g_.core.getLangText(keys[g_.randomInt(0, 2)]));
}

}  // namespace game
