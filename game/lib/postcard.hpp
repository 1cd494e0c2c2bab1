#pragma once
// The postcard editor over the current scene, and sharing and deleting postcard files.
#include <memory>
#include <string>

#include "engine/engine.hpp"

namespace game {

class Game;

class Postcard {
public:
    explicit Postcard(Game& g) : g_(g) {}
    // Takes the back keys while the editor is open (loaded before any scene takes keys).
    void load();
    Postcard(const Postcard&) = delete;
    Postcard& operator=(const Postcard&) = delete;

    // The editor (`new`): a capture of the scene's view as a card, with a greeting to change.
    void open(engine::Group& sceneView);
    // The editor's share button: saves the card as a new postcard file and shares it.
    bool touchBtnShare(engine::TouchEvent& e);
    // The gallery's share icons: shares an existing postcard file again.
    bool tapBtnShare(const std::string& filename);
    // Drops a name from `postcards` and deletes its file.
    void deletePostcard(const std::string& filename);

    // Whether a name has the form the editor gives its files, the only names ever used as a
    // path: "postcard_2027-3-9_7.5.3.png", or with "-2", "-3" ... before ".png" when a file
    // of that second already existed.
    static bool isPostcardName(const std::string& name);
    // The name a card saved now gets ("postcard_" + local date + "_" + time), free in the
    // documents directory and in `postcards`.
    std::string newPostcardName() const;

    bool isOpen() const { return editor_ != nullptr; }
    int greetingNumber() const { return greetingNumber_; }

    // The card while the editor is open; the loading layer while it exists.
    engine::GroupRef groupPostcard;
    engine::GroupRef postcardLoadingIndicator;
    std::shared_ptr<engine::Text> shareWithFriendsText;

private:
    struct Editor;
    void buildControls(const std::shared_ptr<Editor>& ed);
    void buildLoadingIndicator();
    void changeGreeting();
    void close(bool atOnce);
    void removeEditor(const std::shared_ptr<Editor>& ed);
    void showLoading(bool shown);
    // Shares a file, or the card saved as a new file first; `category` names it for analytics.
    void shareStep(bool saveFirst, const std::string& filename, const std::string& category);
    std::string saveCard();
    bool canShare() const;

    Game& g_;
    std::shared_ptr<Editor> editor_;
    int greetingNumber_ = 1;
    bool editorGateOpen_ = true, galleryGateOpen_ = true;
};

}  // namespace game
