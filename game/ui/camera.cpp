// The camera album: the clue photos one at a time, paged with next and previous areas that
// wrap at either end, resuming at the photo last shown.
#include <cmath>

#include "game/game.hpp"
#include "game/scene_registry.hpp"
#include "game/tables/photos.hpp"
#include "game/ui/screen.hpp"
#include "game/ui/settings_look.hpp"

namespace game {
namespace {

namespace look = settings_look;

constexpr double kPhotoX = 359, kPhotoY = 416;
constexpr double kPageMs = 300;

class CameraAlbum : public ui::ScreenScene {
public:
    explicit CameraAlbum(Game& g) : ScreenScene(g) {}

    void build(const engine::SceneEvent&) override {
        auto& d = g_.engine.display;
        album_ = d.newGroup(&view());
        album_->name = "cameraAlbum";
        if (g_.device.isWide) album_->y = -30;
        look::addScreenBackground(g_, *album_, "images/scenes_core/scene_camera_slideshow.jpg", "cameraBackground");
        notice_ = d.newImage(album_.get(), "images/camera/obj_camera_no_images.png");
        notice_->name = "cameraNoImages";
        notice_->x = 357;
        notice_->y = 412;
        notice_->alpha = 0;
        counter_ = d.newText(album_.get(), "", 190, 605, {"systemBold", 20, 200, 0, engine::Align::Left});
        counter_->name = "cameraSlideCounter";
        next_ = area("cameraBtnNext", 945);
        previous_ = area("cameraBtnPrevious", 802);
        close_ = d.newImage(&view(), "images/hud/hud_btn_close.png");
        close_->name = "cameraBtnClose";
        close_->setScale(g_.device.isWide ? 0.7 : 0.8);
        placeClose();
    }

    void onWillShow(const engine::SceneEvent&) override { layOut(); }

    void onDidShow(const engine::SceneEvent&) override {
        listeners_.onEvent("resize", [this](const engine::RuntimeEvent&) {
            placeClose();
            return false;
        });
        listeners_.onTap(next_, [this] { turnNext(); });
        listeners_.onTap(previous_, [this] { turnPrevious(); });
        listeners_.onTap(close_, [this] { look::returnToGame(g_); });
    }


private:
    std::shared_ptr<engine::Rect> area(const char* name, double x) {
        auto r = g_.engine.display.newRect(album_.get(), x, 592, 100, 100);
        r->name = name;
        r->alpha = 0;
        r->isHitTestable = true;
        return r;
    }

    void placeClose() {
        close_->x = g_.screen.screenRight - (g_.device.isWide ? 85 : 70);
        close_->y = g_.screen.screenTop + 70;
    }

    int count() const { return static_cast<int>(photos_.size()); }

    // The saved position, when it is a whole number (a saved text of digits counts too).
    static int savedSlide(const Json& v) {
        double n = 0;
        if (v.is_number()) {
            n = v.get<double>();
        } else if (v.is_string()) {
            const std::string s = v.get<std::string>();
            if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos) return 0;
            n = std::stod(s);
        } else {
            return 0;
        }
        return n == std::floor(n) && n >= 1 && n <= 1e9 ? static_cast<int>(n) : 0;
    }

    void layOut() {
        photos_.clear();
        current_ = 1;
        for (const std::string& id : stringList(g_.slideshow)) {
            if (!tables::isPhotoId(id)) continue;  // a photo id names a picture file: only the game's own
            auto photo = g_.engine.display.newImage(album_.get(), "images/camera/slideshow/" + id + ".jpg");
            photo->name = "cameraPhoto_" + id;
            photo->x = kPhotoX;
            photo->y = kPhotoY;
            photo->alpha = 0;
            photos_.push_back(photo);
        }
        const int n = count();
        if (n == 0) {
            counter_->setText("");
            return;
        }
        photos_[0]->alpha = 1;
        notice_->toFront();
        counter_->toFront();
        next_->toFront();
        previous_->toFront();
        const auto it = g_.settings.find("cameraSlideNumber");
        const int saved = it == g_.settings.end() ? 0 : savedSlide(*it);
        if (saved > 1 && saved <= n) {
            current_ = saved;
            for (int i = 2; i <= saved; ++i) photos_[i - 1]->alpha = 1;
        }
        showCounter();
    }

    void showCounter() { counter_->setText(std::to_string(current_) + " / " + std::to_string(count())); }

    // A photo about to change is first freed of any fade still running on it.
    void setNow(int photo, double alpha) {
        g_.engine.tweens.cancel(photos_[photo - 1]);
        photos_[photo - 1]->alpha = alpha;
    }
    // `settle` runs when the fade ends, or at once when a later page turn cuts it short, so
    // the photos under the last one are always put back.
    void fade(int photo, double alpha, std::function<void()> settle = {}) {
        auto& tw = g_.engine.tweens;
        tw.cancel(photos_[photo - 1]);
        tw.to(photos_[photo - 1], {.time = kPageMs, .alpha = alpha, .onComplete = settle, .onCancel = settle});
    }

    // The page sound; false when there is no other photo to turn to (a lone one shows the notice).
    bool canTurn() {
        g_.core.playSoundFX("selectItem", 0, 0.5);
        if (count() == 1) showNotice();
        return count() > 1;
    }

    void turnNext() {
        if (!canTurn()) return;
        const int n = count();
        if (current_ == n) {
            fade(n, 0);  // first, so a wrap to the last still settling is settled before this
            for (int i = 2; i <= n - 1; ++i) setNow(i, 0);
            current_ = 1;
        } else {
            fade(current_ + 1, 1);
            ++current_;
        }
        pageTurned();
    }

    void turnPrevious() {
        if (!canTurn()) return;
        const int n = count();
        if (current_ == 1) {
            fade(n, 1, [this, n] {
                for (int i = 2; i <= n - 1; ++i) setNow(i, 1);
            });
            current_ = n;
        } else {
            fade(current_, 0);
            --current_;
        }
        pageTurned();
    }

    void pageTurned() {
        showCounter();
        g_.settings["cameraSlideNumber"] = current_;
        g_.core.saveSettings();
    }

    void showNotice() {
        auto& tw = g_.engine.tweens;
        tw.cancel(notice_);
        tw.to(notice_, {.time = 200, .alpha = 1});
        auto notice = notice_;
        g_.engine.timers.performWithDelay(3000, [&tw, notice] {
            tw.cancel(notice);
            tw.to(notice, {.time = 1500, .alpha = 0});
        }, visitOwner());
    }

    engine::GroupRef album_;
    std::shared_ptr<engine::Image> notice_, close_;
    std::shared_ptr<engine::Text> counter_;
    std::shared_ptr<engine::Rect> next_, previous_;
    std::vector<std::shared_ptr<engine::Image>> photos_;
    int current_ = 1;
};

}  // namespace

EMBERWAKE_SCENE("ui.camera", CameraAlbum);

}  // namespace game
