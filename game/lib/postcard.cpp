/*
 * Shows a picture of the current scene as a card with a greeting that changes on touch, saves the
 * card as a PNG file and hands that file to the platform's share sheet. open() creates an Editor
 * and buildControls() completes it once the capture has been scaled; close() fades it and
 * removeEditor() takes it apart. The editor's share button and the gallery's icons meet in
 * shareStep(), which saves a file first just for the editor. Saving and deleting change both the
 * name list in g_.postcards, written out as a JSON table, and the files in the documents
 * directory.
 */
#include "game/lib/postcard.hpp"

#include <regex>

#include "engine/input/keys.hpp"
#include "game/game.hpp"

namespace game {

using engine::Phase;

namespace {
constexpr double kCardWidth = 760;
// Milliseconds for which a share button ignores further touches after one it has accepted; the
// editor and the gallery each have their own gate.
constexpr double kGateMs = 2000;
// Greetings count from 1 up to this number, and each needs a text under its key, postcardGreeting1
// to postcardGreeting6.
constexpr int kGreetings = 6;
const char* kPostcardsFile = "table_postcards.json";
}  // namespace

// Everything one opening of the editor put on the screen; a closing that is still fading
// removes only its own objects, even when the editor has been opened again meanwhile.
struct Postcard::Editor {
    engine::GroupRef root, card, loading;
    std::shared_ptr<engine::Rect> blocker;
    engine::ObjRef capture;
    std::shared_ptr<engine::Image> back, btnShare, title, logo;
    std::shared_ptr<engine::Text> tapText, shareLabel, greeting, greetingShadow;
    // built turns true once the greeting texts exist, so code that can run earlier has to ask it
    // before using them. closing never goes back to false, which makes a second close() of the
    // same editor do nothing.
    bool built = false, closing = false;
    // Until the closing begins: the touches of the card and its blocker, and the resume listener.
    engine::Scope open;
};

// Numbers carry no leading zero, as newPostcardName() writes them: month 3 matches and 03 does
// not. Seconds run to 60 because std::tm allows a leap second. No slash can match, so an accepted
// name stays inside the documents directory. The length is tested first to keep long strings away
// from the regex, whose matching recurses per character in some standard libraries.
bool Postcard::isPostcardName(const std::string& name) {
    static const std::regex form(
        "postcard_[1-9][0-9]{3}-(1[0-2]|[1-9])-(3[01]|[12][0-9]|[1-9])"
        "_(2[0-3]|1[0-9]|[0-9])\\.([1-5]?[0-9])\\.(60|[1-5]?[0-9])(-([2-9]|[1-9][0-9]{1,5}))?\\.png");
    return name.size() < 64 && std::regex_match(name, form);
}

std::string Postcard::newPostcardName() const {
    const std::tm t = g_.engine.localDate();
    auto n = [](int v) { return std::to_string(v); };
    // std::tm counts years from 1900 and months from 0, hence the two additions.
    const std::string base = "postcard_" + n(t.tm_year + 1900) + "-" + n(t.tm_mon + 1) + "-" + n(t.tm_mday) + "_" +
                             n(t.tm_hour) + "." + n(t.tm_min) + "." + n(t.tm_sec);
    // A second share within the same second (or a clock set back) must not overwrite a card.
    auto taken = [this](const std::string& name) {
        // Both places are asked because they can differ: deletePostcard() drops the list entry
        // first, and the file stays behind if its removal fails.
        return g_.engine.files.exists(name, engine::Directory::Documents) || contains(g_.postcards, name);
    };
    std::string name = base + ".png";
    // The plain name stands for the first card, so the suffix starts at 2: with base.png and
    // base-2.png taken, the loop ends at base-3.png.
    for (int i = 2; taken(name); ++i) name = base + "-" + n(i) + ".png";
    return name;
}

// ---------------------------------------------------------------- the editor

void Postcard::load() {
    // The editor lies over the scene: a back key closes it, as its back button does, and goes no
    // further; the scene under it would otherwise leave and the editor stay over the next one.
    g_.engine.events.on("key", [this](const engine::RuntimeEvent& e) {
        // This listener belongs to no editor's scope, so it has to ask whether one is open. During
        // the closing fade editor_ is still set, so a back key is swallowed then too, and close()
        // returns early.
        if (!editor_ || !engine::isBackKeyDown(e)) return false;
        close(false);
        return true;
    });
}

void Postcard::open(engine::Group& sceneView) {
    auto& d = g_.engine.display;
    const Screen& s = g_.screen;
    // An editor that is open or still fading goes before the new one is stored, so that
    // removeEditor() clears the public references now and not after they point to the new card.
    if (editor_) removeEditor(editor_);
    auto ed = std::make_shared<Editor>();
    editor_ = ed;
    greetingNumber_ = 1;

    ed->root = d.newGroup();
    ed->root->name = "postcardEditor";
    ed->blocker = d.newRect(ed->root.get(), s.centerX, s.centerY, 1024, 768);
    ed->blocker->name = "postcardBlocker";
    ed->blocker->setFillColor(0, 0, 0);
    ed->blocker->alpha = 0.8;
    ed->blocker->addTouchListener([](engine::TouchEvent&) { return true; }, ed->open);

    ed->card = d.newGroup(ed->root.get());
    ed->card->name = "groupPostcard";
    groupPostcard = ed->card;
    engine::ObjRef capture = d.capture(sceneView.shared_from_this(), g_.engine.viewport());
    if (!capture) {
        // Nothing of the scene is on the screen: the card starts from a blank of the screen's size.
        auto blank = d.newRect(nullptr, 0, 0, s.screenRight - s.screenLeft, s.screenBottom - s.screenTop);
        blank->setFillColor(0, 0, 0, 0);
        capture = blank;
    }
    ed->card->insert(capture);
    capture->name = "postcardCapture";
    capture->x = s.centerX;
    capture->y = s.centerY;
    ed->capture = capture;
    // The card takes touches before its controls exist. changeGreeting() then just advances the
    // number, and buildControls() later starts with the text of that number.
    ed->card->addTouchListener([this](engine::TouchEvent& e) {
        if (e.phase == Phase::Began) changeGreeting();
        return true;
    }, ed->open);

    g_.hud.hide();
    g_.core.playSoundFX("bling1", 0, 1);

    // Brings the card to a width of 760 with its proportions kept: a capture 1024 wide gets a
    // scale of about 0.742. A capture without width keeps scale 1, which avoids a division by
    // zero.
    const double k = capture->width > 0 ? kCardWidth / capture->width : 1;
    g_.engine.tweens.to(capture, {.time = 200, .xScale = k, .yScale = k, .onComplete = [this, ed] {
                                      // The editor may have been closed or replaced during these
                                      // 200 ms; controls must not be added to one that is going
                                      // away.
                                      if (editor_ == ed && !ed->closing) buildControls(ed);
                                  }});

    const int edition = g_.flags.publishForAppStore;
    if (edition == 2 || edition == 3 || edition == 4) {
        // Coming back from the share sheet (or any resume) returns the player to the scene.
        g_.engine.events.on("system", [this](const engine::RuntimeEvent& e) {
            if (e.type == "applicationResume" && editor_ && !editor_->closing) {
                showLoading(false);
                close(true);
            }
            return false;
        }, ed->open);
    }
}

// Must run after the capture has its final scale, since positions come from its scaled edges. A
// 1024 by 768 capture becomes 760 by 570; centred at x 512 it spans 132 to 892, which puts the
// share button at 952.
void Postcard::buildControls(const std::shared_ptr<Editor>& ed) {
    auto& d = g_.engine.display;
    const Screen& s = g_.screen;
    const auto& c = ed->capture;
    const double w = c->width * c->xScale, h = c->height * c->yScale;
    const double left = c->x - w / 2, right = c->x + w / 2, top = c->y - h / 2, bottom = c->y + h / 2;
    // What goes into card becomes part of the saved picture, as saveCard() saves that group;
    // buttons and hints go into root and stay off it.
    engine::Group* root = ed->root.get();
    engine::Group* card = ed->card.get();

    ed->back = d.newImage(root, "images/hud/hud_btn_back.png");
    ed->back->name = "postcardBtnBack";
    if (g_.device.isWide) {
        ed->back->x = s.screenLeft + 85;
        ed->back->y = s.screenTop + 50;
        ed->back->setScale(0.6);
    } else {
        ed->back->x = s.screenLeft + 70;
        ed->back->y = s.screenTop + 70;
        ed->back->setScale(0.7);
    }
    // It keeps taking touches while the closing fades, with the editor's objects.
    ed->back->addTouchListener([this](engine::TouchEvent& e) {
        if (e.phase == Phase::Began) close(false);
        return true;
    }, ed->root);

    ed->tapText = d.newEmbossedText(root, g_.core.getLangText("postcardTapToChangeGreeting"), c->x, top - 30,
                                    {g_.fontNameGeorgiaBold, 16, 710, 0, engine::Align::Center});
    ed->tapText->name = "postcardTapToChangeGreeting";

    ed->shareLabel = d.newText(root, g_.core.getLangText("postcardShareWithFriends"), right + 60, s.centerY - 160,
                               {g_.fontNameGeorgiaBold, 16, 100, 0, engine::Align::Center});
    ed->shareLabel->name = "shareWithFriendsText";
    shareWithFriendsText = ed->shareLabel;

    ed->btnShare = d.newImage(root, "images/buttons/btn_share.png");
    ed->btnShare->name = "postcardBtnShare";
    ed->btnShare->x = right + 60;
    ed->btnShare->y = s.centerY - 80;
    ed->btnShare->setScale(0.5);
    if (g_.flags.publishOnDesktop) {
        ed->btnShare->isVisible = false;
    } else {
        ed->btnShare->addTouchListener([this](engine::TouchEvent& e) { return touchBtnShare(e); }, ed->open);
    }

    const std::string greeting = g_.core.getLangText("postcardGreeting" + std::to_string(greetingNumber_));
    const engine::TextStyle greetingStyle{g_.fontNameGeorgiaBold, 47, 740, 0, engine::Align::Center};
    // The shadow enters the card before the greeting, 2 units right and down, so that the greeting
    // lies over it. Both hold the same text and have to be changed together.
    ed->greetingShadow = d.newText(card, greeting, c->x + 2, top + 52, greetingStyle);
    ed->greetingShadow->name = "postcardGreetingShadow";
    ed->greetingShadow->setFillColor(0, 0, 0);
    ed->greeting = d.newEmbossedText(card, greeting, c->x, top + 50, greetingStyle);
    ed->greeting->name = "postcardGreeting";
    ed->title = d.newImage(card, "images/objects/obj_main_menu_title.png");
    ed->title->name = "postcardTitle";
    ed->title->setScale(0.3);
    ed->title->x = c->x;
    ed->title->y = bottom - 75;
    ed->logo = d.newImage(card, "images/objects_core/launch_logo.png");
    ed->logo->name = "postcardLogo";
    ed->logo->setScale(0.2);
    ed->logo->x = left + 40;
    ed->logo->y = bottom - 40;

    // The share button is not in this list, so it appears without a fade.
    for (const engine::ObjRef& o : {engine::ObjRef(ed->back), engine::ObjRef(ed->tapText), engine::ObjRef(ed->shareLabel),
                                    engine::ObjRef(ed->greeting), engine::ObjRef(ed->greetingShadow),
                                    engine::ObjRef(ed->title), engine::ObjRef(ed->logo)}) {
        o->alpha = 0;
        g_.engine.tweens.to(o, {.time = 200, .alpha = 1});
    }
    ed->built = true;
    buildLoadingIndicator();
}

// The layer has no parent group, so neither the fade of the editor nor the removal of root reaches
// it; removeEditor() removes it on its own. buildControls() runs just while its editor is the
// current one, so editor_ is that same editor here.
void Postcard::buildLoadingIndicator() {
    auto& d = g_.engine.display;
    const Screen& s = g_.screen;
    auto layer = d.newGroup();
    layer->name = "postcardLoadingIndicator";
    layer->alpha = 0;
    auto bg = d.newRect(layer.get(), s.centerX, s.centerY, 1024, 768);
    bg->name = "postcardLoadingIndicatorBG";
    bg->setFillColor(0, 0, 0);
    bg->alpha = 0.8;
    bg->addTouchListener([](engine::TouchEvent&) { return true; }, layer);
    auto text = d.newText(layer.get(), g_.core.getLangText("loading"), s.centerX, s.centerY,
                          {"Georgia", 30, 750, 0, engine::Align::Center});
    text->name = "postcardLoadingIndicatorText";
    editor_->loading = layer;
    postcardLoadingIndicator = layer;
}

void Postcard::showLoading(bool shown) {
    // Without a layer this does nothing, which shareStep() relies on: a share from the gallery
    // calls it with no editor open.
    if (postcardLoadingIndicator) postcardLoadingIndicator->alpha = shown ? 1 : 0;
}

void Postcard::changeGreeting() {
    // Steps through 1 to 6 and round again: 5 % 6 + 1 is 6, and 6 % 6 + 1 is 1.
    greetingNumber_ = greetingNumber_ % kGreetings + 1;
    if (!editor_ || !editor_->built) return;
    const std::string greeting = g_.core.getLangText("postcardGreeting" + std::to_string(greetingNumber_));
    editor_->greeting->setText(greeting);
    editor_->greetingShadow->setText(greeting);
}

void Postcard::close(bool atOnce) {
    // The local copy keeps the editor alive after removeEditor() has reset editor_.
    auto ed = editor_;
    if (!ed || ed->closing) return;
    ed->closing = true;
    g_.core.playSoundFX("menuButtonClick", 0, 1);
    // Ends the touches of card, blocker and share button and the resume listener; the back
    // button's listener is tied to root and lasts until root is removed.
    ed->open.close();
    // The fading objects must not go on catching touches meant for the scene. The share button is
    // null when the editor closes before its controls were built, hence the check.
    for (const engine::ObjRef& o : {engine::ObjRef(ed->blocker), engine::ObjRef(ed->card), ed->capture,
                                    engine::ObjRef(ed->btnShare)})
        if (o) o->isHitTestable = false;
    // Opened as a change to another screen began (the dialog lies outside the HUD), the player
    // may no longer be in the scene it was drawn over: that screen has no HUD.
    if (g_.engine.scenes.currentName() == g_.setting("currentScene")) g_.hud.show();
    if (atOnce) {
        removeEditor(ed);
        return;
    }
    auto& tw = g_.engine.tweens;
    for (const engine::ObjRef& o : {engine::ObjRef(ed->blocker), engine::ObjRef(ed->back), engine::ObjRef(ed->tapText),
                                    engine::ObjRef(ed->shareLabel), engine::ObjRef(ed->btnShare)})
        if (o) {
            // The fade-in may still be running; left alone, it would pull alpha towards 1 against
            // this fade. Greeting, title and logo are missing from the list because they fade with
            // the card.
            tw.cancel(o);
            tw.to(o, {.time = 200, .alpha = 0});
        }
    tw.to(ed->card, {.time = 200, .alpha = 0, .onComplete = [this, ed] { removeEditor(ed); }});
}

// Can be called twice for one editor: open() removes a fading one, and the end of that card's fade
// may call again. The comparison with editor_ keeps the late call from clearing a newer editor and
// its references.
void Postcard::removeEditor(const std::shared_ptr<Editor>& ed) {
    ed->open.close();
    // Within the first 200 ms the scaling tween is still running on the capture.
    g_.engine.tweens.cancel(ed->capture);
    ed->root->removeSelf();
    if (ed->loading) ed->loading->removeSelf();
    if (editor_ != ed) return;
    editor_.reset();
    groupPostcard.reset();
    postcardLoadingIndicator.reset();
    shareWithFriendsText.reset();
}

// ---------------------------------------------------------------- sharing

bool Postcard::touchBtnShare(engine::TouchEvent& e) {
    // The gate belongs to Postcard, not to the Editor, so closing and reopening the editor does
    // not lift the wait. A quick second touch therefore saves no second card.
    if (e.phase != Phase::Began || !editorGateOpen_) return true;
    editorGateOpen_ = false;
    g_.engine.timers.performWithDelay(kGateMs, [this] { editorGateOpen_ = true; });
    const int edition = g_.flags.publishForAppStore;
    // shareStep() hides the layer again when it cannot go on; otherwise it stays until the
    // application resumes and the listener set in open() closes the editor.
    if (edition == 2 || edition == 3) showLoading(true);
    g_.core.playSoundFX("menuButtonClick", 0, 1);
    shareStep(true, "", "Postcard Create");
    return true;
}

bool Postcard::tapBtnShare(const std::string& filename) {
    if (!galleryGateOpen_) return true;
    galleryGateOpen_ = false;
    g_.engine.timers.performWithDelay(kGateMs, [this] { galleryGateOpen_ = true; });
    g_.core.playSoundFX("menuButtonClick", 0, 1);
    // The name comes from a saved file: only a postcard's own name goes to the share sheet.
    if (isPostcardName(filename)) shareStep(false, filename, "Postcard Manage");
    return true;
}

// Edition 1 shares through the activity sheet and the others through the social one. Edition 1 on
// the desktop is refused without asking the platform.
bool Postcard::canShare() const {
    const int edition = g_.flags.publishForAppStore;
    if (edition == 1 && g_.flags.publishOnDesktop) return false;
    return g_.engine.native.canShowPopup(edition == 1 ? "activity" : "social");
}

void Postcard::shareStep(bool saveFirst, const std::string& filename, const std::string& category) {
    // Asked before saving, so that a device unable to share does not collect files and list
    // entries with each attempt.
    if (!canShare()) {
        // The back button must stay usable under the alert.
        showLoading(false);
        g_.engine.native.showAlert(g_.core.getLangText("postcardAlertNotAbleToShareHeading"),
                                   g_.core.getLangText("postcardAlertNotAbleToShareText"),
                                   {g_.core.getLangText("btnOkay")});
        g_.analytics.logEvent("Postcard Error", "Not able to find Activity or Social app to share");
        return;
    }
    std::string file = filename;
    if (saveFirst) {
        file = saveCard();
        if (file.empty()) {
            showLoading(false);
            return;
        }
    }
    g_.analytics.logEvent(category, "Shared");
    const std::string sheet = g_.flags.publishForAppStore == 1 ? "activity" : "social";
    // The sheet opens from a timer, after the touch has been handled. Its name and the file are
    // captured by value because these locals are gone by then.
    g_.engine.timers.performWithDelay(100, [this, sheet, file] { g_.engine.native.showPopup(sheet, file); });
}

std::string Postcard::saveCard() {
    // An empty result tells shareStep() that there is no file to share.
    if (!groupPostcard) return "";
    const std::string name = newPostcardName();
    // An unwritable file is skipped: no name is listed for a card that is not there.
    if (!g_.engine.display.save(groupPostcard, g_.engine.viewport(), name, engine::Directory::Documents)) return "";
    append(g_.postcards, name);
    g_.core.saveTable(g_.postcards, kPostcardsFile);
    return name;
}

// ---------------------------------------------------------------- deleting

void Postcard::deletePostcard(const std::string& filename) {
    // The entry goes before the name is checked, so a malformed name also leaves the list,
    // although no file is touched for it.
    if (g_.postcards.is_array() && !g_.postcards.empty()) {
        removeAll(g_.postcards, filename);
        g_.core.saveTable(g_.postcards, kPostcardsFile);
    }
    // The name comes from a saved file: anything but a postcard's own name never reaches the disk.
    if (!isPostcardName(filename)) {
        g_.engine.print("File does not exist: not a postcard file name");
        return;
    }
    auto& files = g_.engine.files;
    if (!files.exists(filename, engine::Directory::Documents)) {
        g_.engine.print("File does not exist: No such file or directory");
        return;
    }
    // The loaded image is dropped along with its file; a later card could get the same name and
    // must not show the old picture.
    g_.engine.assets.forget(filename, engine::Directory::Documents);
    if (files.remove(filename, engine::Directory::Documents)) g_.engine.print("File removed");
    else g_.engine.print("File does not exist: the file could not be removed");
}

}  // namespace game
