/*
 * Migrates the settings prepare() has loaded before enterFirstScene() reads the resume id from
 * them.
 */
#include "game/app/start_up.hpp"

#include "game/app/patchfile.hpp"
#include "game/game.hpp"

namespace game {

void startUp(Game& g) {
    g.prepare();
    // 12. The migration.
    patchfile::apply(g);
    g.enterFirstScene();
}

}  // namespace game
