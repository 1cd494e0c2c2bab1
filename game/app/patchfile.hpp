#pragma once
namespace game {
class Game;
namespace patchfile {
// The save migration: run at every start once the saved tables are in place; idempotent.
void apply(Game& g);
}  // namespace patchfile
}  // namespace game
