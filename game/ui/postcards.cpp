// The postcard gallery: the player's postcards, newest first, in one scrolling column, each with
// its share and trash buttons. It goes back to the world scene it was opened over.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/widget/widgets.hpp"
#include "game/game.hpp"
#include "game/scene_registry.hpp"
#include "game/ui/screen.hpp"
#include "game/ui/settings_look.hpp"

namespace game {
namespace {

namespace look = settings_look;
using engine::Phase;

constexpr double kPictureWidth = 760;
constexpr double kRowGap = 20;
constexpr double kTopMargin = 40, kBottomMargin = 20;
constexpr double kWheelFactor = 2;

class Postcards : public ui::ScreenScene {
public:
    explicit Postcards(Game& g) : ScreenScene(g) {}

    void build(const engine::SceneEvent&) override {
        rows_.clear();
        auto& d = g_.engine.display;
        const Screen& s = g_.screen;

        look::addScreenBackground(g_, view(), "images/scenes_core/scene_postcards.jpg", "postcardsBackground");

        empty_ = d.newText(&view(), g_.core.getLangText("postcardNoPostcards"), s.centerX, s.centerY,
                           {"Georgia", 30, 750, 0, engine::Align::Center});
        empty_->name = "postcardNoPostcards";
        empty_->alpha = 0;

        // The wheel follows the gallery's own rule below, not the view's.
        column_ = engine::newScrollView(g_.engine, &view(),
                                        {.left = 0,
                                         .top = s.screenTop,
                                         .width = 1024,
                                         .height = s.screenHeight,
                                         .scrollHeight = 800,
                                         .topPadding = kTopMargin,
                                         .bottomPadding = kBottomMargin,
                                         .horizontalScrollDisabled = true,
                                         .mouseWheel = false,
                                         .name = "postcardsColumn"});

        back_ = look::addBackArrow(g_, view(), s.screenLeft + (g_.device.isWide ? 85 : 70), s.screenTop + 70, 0.7);
    }

    void onWillShow(const engine::SceneEvent&) override { layOut(); }

    void onDidShow(const engine::SceneEvent&) override {
        listeners_.onEvent("resize", [this](const engine::RuntimeEvent&) {
            back_->x = g_.screen.screenLeft + 70;
            back_->y = g_.screen.screenTop + 70;
            return false;
        });
        listeners_.onEvent("mouse", [this](const engine::RuntimeEvent& m) { return wheel(m); });
        listeners_.onTap(back_, [this] { leave(); });
    }

    bool onBackKey() override {
        leave();
        return true;
    }

private:
    struct Row {
        std::string filename;
        engine::GroupRef group;
        std::shared_ptr<engine::Rect> outline;
        double y = 0;       // where the row is (or is moving to)
        double height = 0;  // the picture's height
        bool deleted = false;
    };

    // ---------------------------------------------------------------- layout

    void layOut() {
        if (g_.postcards.empty() || !g_.postcards.is_array()) {
            empty_->alpha = 1;
            return;
        }
        dropMalformedNames();
        double y = 0;
        const std::vector<std::string> names = stringList(g_.postcards);
        for (auto it = names.rbegin(); it != names.rend(); ++it) {
            const std::string& name = *it;
            if (!g_.engine.files.exists(name, engine::Directory::Documents)) {
                g_.engine.print("Deleting postcard record: " + name);
                g_.postcard.deletePostcard(name);
                continue;
            }
            y += buildRow(name, y) + kRowGap;
        }
    }

    // Only names of the form the editor writes are ever used as file names; anything else in
    // the saved list came from elsewhere and leaves it without any file being touched.
    void dropMalformedNames() {
        Json kept = Json::array();
        for (const auto& entry : g_.postcards)
            if (entry.is_string() && Postcard::isPostcardName(entry.get<std::string>())) kept.push_back(entry);
        if (kept.size() == g_.postcards.size()) return;
        g_.postcards = std::move(kept);
        g_.core.saveTable(g_.postcards, "table_postcards.json");
    }

    double buildRow(const std::string& filename, double y) {
        auto& d = g_.engine.display;
        auto row = std::make_shared<Row>();
        row->filename = filename;
        row->group = d.newGroup();
        row->group->name = "postcardRow:" + filename;

        auto picture = d.newImage(row->group.get(), filename, engine::Directory::Documents);
        picture->name = "postcardPicture:" + filename;
        picture->anchorX = picture->anchorY = 0;
        const double scale = picture->width > 0 ? kPictureWidth / picture->width : 1;
        picture->setScale(scale);
        row->height = picture->height * scale;

        row->outline = d.newRect(row->group.get(), 0, 0, kPictureWidth, row->height);
        row->outline->anchorX = row->outline->anchorY = 0;
        row->outline->fill = engine::Fill::empty();
        whiteOutline(*row);

        auto share = d.newImage(row->group.get(), "images/buttons/btn_share.png");
        share->name = "btnShare:" + filename;
        share->x = kPictureWidth + 40;
        share->y = 25;
        share->setScale(0.3);
        if (g_.flags.publishOnDesktop) {
            share->isVisible = false;
        } else {
            onRelease(share, row, [this](const std::shared_ptr<Row>& r) { g_.postcard.tapBtnShare(r->filename); });
        }

        auto trash = d.newImage(row->group.get(), "images/buttons/btn_trash.png");
        trash->name = "btnTrash:" + filename;
        trash->x = kPictureWidth + 40;
        trash->y = 75;
        trash->setScale(0.3);
        onRelease(trash, row, [this](const std::shared_ptr<Row>& r) { tapDeletePostcard(r); });

        row->group->x = 1024 / 2.0 - kPictureWidth / 2;
        row->group->y = row->y = y;
        column_->insert(row->group);
        rows_.push_back(row);
        return row->height;
    }

    static void whiteOutline(Row& row) {
        row.outline->setStrokeColor(1, 1, 1);
        row.outline->strokeWidth = 2;
    }

    // The row buttons answer a touch released on them; a drag of the column cancels it.
    // The row is held weakly: it owns the button that holds this listener.
    void onRelease(const engine::ObjRef& button, const std::shared_ptr<Row>& row, std::function<void(const std::shared_ptr<Row>&)> fn) {
        std::weak_ptr<Row> weak = row;
        button->addTouchListener([weak, fn = std::move(fn)](engine::TouchEvent& e) {
            auto r = weak.lock();
            if (!r || r->deleted) return false;
            if (e.phase == Phase::Ended) fn(r);
            return true;
        }, viewOwner());
    }

    // ---------------------------------------------------------------- delete

    void tapDeletePostcard(const std::shared_ptr<Row>& row) {
        g_.core.playSoundFX("menuButtonClick", 0, 1);
        row->outline->setStrokeColor(0.8, 0, 0);
        row->outline->strokeWidth = 10;
        std::weak_ptr<Row> weak = row;
        g_.engine.native.showAlert(g_.core.getLangText("postcardConfirmDeleteHeader"), "",
                                   {g_.core.getLangText("btnDelete"), g_.core.getLangText("btnCancel")},
                                   [this, weak](int button) {
                                       auto r = weak.lock();
                                       if (!r || r->group->isRemoved()) return;  // the gallery has gone meanwhile
                                       if (button == 1) deleteRow(r);
                                       if (button == 2) whiteOutline(*r);
                                   });
    }

    void deleteRow(const std::shared_ptr<Row>& row) {
        if (row->deleted) return;
        row->deleted = true;
        auto& tw = g_.engine.tweens;
        tw.to(row->group, {.time = 100, .alpha = 0});
        // The rows below close up by the deleted row's height and gap.
        const double shift = row->height + kRowGap;
        bool below = false;
        for (auto& r : rows_) {
            if (r == row) {
                below = true;
                continue;
            }
            if (!below || r->deleted) continue;
            r->y -= shift;
            tw.to(r->group, {.time = 150, .y = r->y});
        }
        column_->setScrollHeight(column_->scrollHeight() - shift);
        g_.postcard.deletePostcard(row->filename);
    }

    // ---------------------------------------------------------------- wheel and back

    // The wheel's turn, in the content units of the view's own wheel step; the content moves
    // twice that, checked against the ends before each move.
    bool wheel(const engine::RuntimeEvent& m) {
        if (m.scrollY == 0) return false;
        const double s = m.scrollY * column_->wheelStep;
        const double y = column_->getContentOffset().y;
        const bool up = s < 0 && y < kTopMargin;
        const bool down = s > 0 && y > -column_->scrollHeight() + g_.screen.screenHeight - kBottomMargin;
        if (up || down) column_->setContentOffset(0, y - kWheelFactor * s);
        return true;
    }

    // The gallery is opened over a world scene; without one there is only the menu to go to.
    void leave() { look::returnToGame(g_); }

    std::shared_ptr<engine::Text> empty_;
    std::shared_ptr<engine::ScrollView> column_;
    std::shared_ptr<engine::Image> back_;
    std::vector<std::shared_ptr<Row>> rows_;
};

}  // namespace

EMBERWAKE_SCENE("ui.postcards", Postcards);

}  // namespace game
