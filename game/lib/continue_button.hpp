#pragma once
// The Continue button of the letters and of the final chamber: the drop shadow under the
// embossed "btnContinue" in upper case, waiting just below the visible bottom edge.
#include "engine/engine.hpp"

namespace game {

class Game;

engine::GroupRef newContinueButton(Game& g, engine::Group& parent, double x);
// Its resting place, and the slide there: 1000 ms with an overshooting ease-out.
double continueButtonRestY(const Game& g);
void slideContinueButtonIn(Game& g, const engine::GroupRef& button);

}  // namespace game
