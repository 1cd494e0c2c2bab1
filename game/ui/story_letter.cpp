/*
 * Lays out the letter's pictures transparent and then reveals them with timers. Once the scene is
 * shown, the inner items come at 800 ms, the upper ones at 3000, the letter at 5000 and the
 * Continue button at 6000, while the translation box is timed separately from onWillShow().
 * build() has to run first, since the later steps use the objects it creates. The delayed steps go
 * through after(), and a subclass adds its own part in letterShown() and continueTapped().
 */
#include "game/ui/story_letter.hpp"

#include "game/game.hpp"
#include "game/lib/continue_button.hpp"

namespace game {

// ---------------------------------------------------------------- the letter

StoryLetter::StoryLetter(Game& g, LetterLook look) : ScreenScene(g), look_(std::move(look)) {}

void StoryLetter::build(const engine::SceneEvent&) {
    // Reset with each build, so that Continue works again when the scene is built once more.
    continued_ = false;
    auto& d = g_.engine.display;
    const Screen& s = g_.screen;
    auto picture = [&](const std::string& path, double x, double y, const char* name, double alpha) {
        auto p = d.newImage(&view(), path);
        p->name = name;
        p->x = x;
        p->y = y;
        p->alpha = alpha;
        return p;
    };
    picture(look_.background, s.centerX, s.centerY, "storyBackground", 1);
    itemsInside_ = picture(look_.itemsInside, look_.insideX, look_.insideY, "storyItemsInside", 0);
    itemsAbove_ = picture(look_.itemsAbove, look_.aboveX, look_.aboveY, "storyItemsAbove", 0);
    // Stays null when the look names no photo; a subclass that uses photo_ must give its path.
    photo_ = look_.photo.empty() ? nullptr : picture(look_.photo, s.centerX, s.centerY, "storyPhoto", 0);
    letter_ = picture(look_.letter, s.centerX, s.centerY, "storyLetter", 0);
    continue_ = newContinueButton(g_, view(), look_.continueX);
    buildTranslationBox();
}

void StoryLetter::buildTranslationBox() {
    auto& d = g_.engine.display;
    const Screen& s = g_.screen;
    translationBox_ = d.newGroup(&view());
    translationBox_->name = "translationBox";
    translationBox_->alpha = 0;
    // The look's own height counts on wide screens only; others get 445 whatever the look says.
    const double height = g_.device.isWide ? look_.wideBoxHeight : 445;
    auto panel = d.newRoundedRect(translationBox_.get(), s.centerX, s.centerY - 50, 800, height, 15);
    panel->name = "translationPanel";
    panel->setFillColor(0, 0, 0);
    panel->alpha = 0.85;
    const auto align = g_.core.readingLanguage() == "arabic" ? engine::Align::Right : engine::Align::Left;
    // Its words are set as the box comes in: English never shows it, and a long letter is
    // costly to lay out in the step that builds the screen.
    translationText_ = d.newText(translationBox_.get(), "", s.centerX, s.centerY - 50, {"Georgia", 26, 700, 0, align});
    translationText_->name = "translationText";
    translationText_->setFillColor(224 / 255.0, 202 / 255.0, 118 / 255.0);
}

engine::TimerId StoryLetter::after(double ms, std::function<void()> fn) {
    // The visit's owner ties the timer to this visit, so steps started here must not bypass this
    // method.
    return g_.engine.timers.performWithDelay(ms, std::move(fn), visitOwner());
}

void StoryLetter::onWillShow(const engine::SceneEvent&) {
    auto& tw = g_.engine.tweens;
    // In English no timer is started and the box stays transparent and empty.
    if (g_.core.langNotEnglish())
        after(6000, [this, &tw] {
            translationText_->setText(g_.core.getLangText(look_.textKey));
            tw.to(translationBox_, {.time = 1000, .alpha = 1});
        });
}

void StoryLetter::onDidShow(const engine::SceneEvent&) {
    auto& tw = g_.engine.tweens;
    g_.core.saveCurrentScene(look_.sceneId, "story");
    listeners_.onEvent("resize", [this](const engine::RuntimeEvent&) {
        continue_->y = continueButtonRestY(g_);
        return false;
    });
    listeners_.onTap(continue_, [this] {
        if (continued_) return;  // one Continue per visit: a second tap would run the way out twice
        continued_ = true;
        continueTapped();
    });
    after(800, [this, &tw] {
        tw.to(itemsInside_, {.time = 1200, .alpha = 1});
        g_.core.playSoundFX("introLetter", 0, 3);
    });
    after(3000, [this, &tw] {
        tw.to(itemsAbove_, {.time = 1000, .alpha = 1});
        g_.core.playSoundFX("takeItem", 0, 0.2);
    });
    after(5000, [this, &tw] {
        tw.to(letter_, {.time = 1000, .alpha = 1});
        g_.core.playSoundFX("mapOpen", 0, 0.3);
    });
    // The letter's fade starts at 5000 ms and takes 1000, so it is opaque by now and letterShown()
    // can change what lies beneath it unseen.
    after(6000, [this] {
        slideContinueButtonIn(g_, continue_);
        letterShown();
    });
}

}  // namespace game
