#pragma once
namespace game {
class Game;
// Start-up, top to bottom, in the game's order: the services and the saved tables, the save
// migration over them, then the first scene (a resume id the migration rewrote is the one entered).
void startUp(Game& g);
}  // namespace game
