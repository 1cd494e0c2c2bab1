#pragma once
// The two letters that open and close a game share one tableau and one timeline: the
// background, the items inside and above fading in one after the other, the letter over them,
// the Continue button sliding up from below and, in another language than English, the
// translation box over the letter. Each letter gives its pictures and what its Continue does.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/ui/screen.hpp"
#include "game/ui/settings_look.hpp"

namespace game {

class Game;

struct LetterLook {
    std::string sceneId;
    std::string background;
    std::string itemsInside;
    double insideX = 0, insideY = 0;
    std::string itemsAbove;
    double aboveX = 0, aboveY = 0;
    std::string photo;  // "" : no photo under the letter
    std::string letter;
    double continueX = 0;
    std::string textKey;           // the letter's text for the translation box
    double wideBoxHeight = 445;    // the box's height on a wide screen
};

class StoryLetter : public ui::ScreenScene {
public:
    StoryLetter(Game& g, LetterLook look);

protected:
    void build(const engine::SceneEvent&) override;
    void onWillShow(const engine::SceneEvent&) override;
    void onDidShow(const engine::SceneEvent&) override;

    // The Continue's touch, once per visit.
    virtual void continueTapped() = 0;
    // At 6000 ms, when the letter has become opaque.
    virtual void letterShown() {}

    // A step of the visit: it ends silently when the letter is left.
    engine::TimerId after(double ms, std::function<void()> fn);

    LetterLook look_;
    std::shared_ptr<engine::Image> itemsInside_, itemsAbove_, photo_, letter_;
    engine::GroupRef continue_, translationBox_;

private:
    void buildTranslationBox();

    std::shared_ptr<engine::Text> translationText_;

    bool continued_ = false;
};

}  // namespace game
