#pragma once
#include <string>

#include "engine/engine.hpp"

namespace game {

class Game;

// The postcard editor over the current scene, sharing and deleting postcards.
class Postcard {
public:
    explicit Postcard(Game& g) : g_(g) {}
    void open(engine::Group& sceneView);  // the editor (`new`)
    bool tapBtnShare(const std::string& filename);
    void deletePostcard(const std::string& filename);

private:
    Game& g_;
};

}  // namespace game
