// The opening letter: the tableau of the chest, the letter over it, and a photo that lay under
// the letter; Continue zooms into the photo and the game begins at the bow.
#include "game/game.hpp"
#include "game/scene_registry.hpp"
#include "game/ui/story_letter.hpp"

namespace game {
namespace {

LetterLook introLook() {
    LetterLook l;
    l.sceneId = "ui.story_intro";
    l.background = "images/scenes_story/scene_story_intro.jpg";
    l.itemsInside = "images/objects_story/obj_story_intro_items_inside.jpg";
    l.insideX = 490;
    l.insideY = 303;
    l.itemsAbove = "images/objects_story/obj_story_intro_items_above.jpg";
    l.aboveX = 521;
    l.aboveY = 439;
    l.photo = "images/objects_story/obj_story_intro_photo.jpg";
    l.letter = "images/objects_story/obj_story_intro_letter.jpg";
    l.continueX = 706;
    l.textKey = "storyIntroText";
    l.wideBoxHeight = 380;
    return l;
}

class StoryIntro : public StoryLetter {
public:
    explicit StoryIntro(Game& g) : StoryLetter(g, introLook()) {}

protected:
    // The items give way to the photo while the letter covers them.
    void letterShown() override {
        itemsInside_->alpha = 0;
        itemsAbove_->alpha = 0;
        photo_->alpha = 1;
    }

    void continueTapped() override {
        auto& tw = g_.engine.tweens;
        g_.core.playSoundFX("menuButtonClick", 0, 1);
        if (translationBox_->alpha == 1) tw.to(translationBox_, {.time = 1000, .alpha = 0});
        g_.core.playSoundFX("mapOpen", 0, 0.2);
        tw.to(letter_, {.time = 1000, .alpha = 0});
        tw.to(continue_, {.time = 1000, .alpha = 0});
        after(2000, [this, &tw] {
            tw.to(photo_, {.time = 1500, .x = g_.screen.centerX + 180, .y = g_.screen.centerY - 300, .xScale = 4, .yScale = 4,
                           .rotation = 2});
        });
        // The screen darkens while the zoom still runs.
        after(2600, [this] {
            g_.core.fadeOutAudioPuzzle();
            g_.core.playAudioMainDelay();
            g_.core.fadeToScene("scenes.bow", 1000);
        });
    }
};

}  // namespace

EMBERWAKE_SCENE("ui.story_intro", StoryIntro);

}  // namespace game
