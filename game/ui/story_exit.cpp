// The closing letter: the same tableau with the letter of the end; Continue marks the game
// completed and goes on to the related games, with the story music still playing.
#include "game/game.hpp"
#include "game/scene_registry.hpp"
#include "game/ui/story_letter.hpp"
#include "game/tables/steps.hpp"

namespace game {
namespace {

LetterLook exitLook() {
    LetterLook l;
    l.sceneId = "ui.story_exit";
    l.background = "images/scenes_story/scene_story_exit.jpg";
    l.itemsInside = "images/objects_story/obj_story_exit_items_inside.jpg";
    l.insideX = 493;
    l.insideY = 310;
    l.itemsAbove = "images/objects_story/obj_story_exit_items_above.jpg";
    l.aboveX = 514;
    l.aboveY = 440;
    l.letter = "images/objects_story/obj_story_exit_letter.jpg";
    l.continueX = 806;
    l.textKey = "storyExitText";
    l.wideBoxHeight = 350;
    return l;
}

class StoryExit : public StoryLetter {
public:
    explicit StoryExit(Game& g) : StoryLetter(g, exitLook()) {}

protected:
    // Marked here too: a settings table without the play-time entry never had it set.
    void continueTapped() override {
        g_.steps[flag::completedGame.name()] = true;
        g_.core.saveSteps();
        g_.core.playSoundFX("menuButtonClick", 0, 1);
        g_.core.fadeToScene("ui.related_games");
    }
};

}  // namespace

EMBERWAKE_SCENE("ui.story_exit", StoryExit);

}  // namespace game
