/*
 * Builds alerts and text fields out of ordinary display objects and routes touches and typed keys
 * to them. An alert is kept in three lists joined by its id: the record, the view and the
 * callback; closing it drops the last two and leaves the record. At most one text field has focus,
 * held weakly, and typeText and editKey act on that field until clearFocus or a touch on another
 * one. The platform is told when text input starts and ends.
 */
#include "engine/native/native.hpp"

#include <algorithm>

#include "engine/platform/platform.hpp"

namespace engine {

Native::Native(Display& display, Platform& platform) : display_(display), platform_(platform) {}

int Native::showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                      std::function<void(int)> onComplete) {
    const int id = nextAlert_++;
    alerts_.push_back({id, title, message, buttons, true, 0});
    alertCallbacks_.emplace_back(id, std::move(onComplete));

    auto view = display_.newGroup(&display_.systemLayer());
    view->name = "alert";
    auto dim = display_.newRect(view.get(), 512, 384, 4096, 4096);
    dim->setFillColor(0, 0, 0, 0.5);
    dim->addTouchListener([](TouchEvent&) { return true; }, view);  // modal

    // Both texts are made at y 0 first, because the panel's size depends on the heights they turn
    // out to have after wrapping.
    auto titleText = display_.newText(view.get(), title, 512, 0, {"systemBold", 24, 460, 0, Align::Center});
    titleText->setFillColor(0.1, 0.1, 0.1);
    titleText->name = "alertTitle";
    auto messageText = display_.newText(view.get(), message, 512, 0, {"system", 18, 460, 0, Align::Center});
    messageText->setFillColor(0.2, 0.2, 0.2);
    messageText->name = "alertMessage";
    const double buttonH = 48, gap = 16;
    // With a title 30 high, a message 20 high and two buttons this is 24+30+16+20+16+96+24 = 226,
    // so top is 271. The title then centres at 310, the message at 351 and the buttons at 401 and
    // 449, which leaves 24 below the last row.
    const double panelH = 24 + titleText->height + gap + messageText->height + gap + buttonH * buttons.size() + 24;
    const double top = 384 - panelH / 2;
    auto panel = display_.newRoundedRect(view.get(), 512, 384, 520, panelH, 14);
    panel->setFillColor(0.95, 0.95, 0.95);
    // The panel is made after the texts, so it must go behind them; the dimming goes back last, to
    // end up behind the panel as well.
    panel->toBack();
    dim->toBack();
    titleText->y = top + 24 + titleText->height / 2;
    messageText->y = titleText->y + titleText->height / 2 + gap + messageText->height / 2;
    double by = messageText->y + messageText->height / 2 + gap + buttonH / 2;
    for (size_t i = 0; i < buttons.size(); ++i, by += buttonH) {
        auto button = display_.newRect(view.get(), 512, by, 480, buttonH - 6);
        button->setFillColor(0.85, 0.88, 0.95);
        button->name = "alertButton" + std::to_string(i + 1);
        auto label = display_.newText(view.get(), buttons[i], 512, by, {"system", 20, 0, 0, Align::Center});
        label->setFillColor(0.1, 0.3, 0.8);
        // Counted from 1, because closeAlert takes 0 to mean cancelled.
        const int chosen = static_cast<int>(i) + 1;
        // Acts on release over the button, like every push button.
        button->addTouchListener([this, id, chosen, b = button.get()](TouchEvent& e) {
            if (e.phase == Phase::Began) b->setFillColor(0.7, 0.75, 0.9);
            if (e.phase == Phase::Ended) closeAlert(id, chosen);
            return true;
        }, view);
    }
    alertViews_.emplace_back(id, view);
    return id;
}

// Shared end of a button press and of cancelAlert. An unknown id or an alert already closed is
// ignored, so the callback runs at most once.
void Native::closeAlert(int id, int chosen) {
    auto rec = std::find_if(alerts_.begin(), alerts_.end(), [&](auto& a) { return a.id == id; });
    if (rec == alerts_.end() || !rec->open) return;
    rec->open = false;
    rec->chosen = chosen;
    for (auto it = alertViews_.begin(); it != alertViews_.end(); ++it)
        if (it->first == id) { it->second->removeSelf(); alertViews_.erase(it); break; }
    // Taken out of the list before it runs, since the callback may show another alert and so
    // change these lists; rec must not be used after that call either.
    std::function<void(int)> cb;
    for (auto it = alertCallbacks_.begin(); it != alertCallbacks_.end(); ++it)
        if (it->first == id) { cb = std::move(it->second); alertCallbacks_.erase(it); break; }
    // A cancelled alert drops its callback without calling it.
    if (cb && chosen > 0) cb(chosen);
}

void Native::cancelAlert(int id) { closeAlert(id, 0); }

bool Native::isAlertShowing() const {
    return std::any_of(alerts_.begin(), alerts_.end(), [](auto& a) { return a.open; });
}

// Brings the label and the border in line with the fields. text and placeholder are plain members,
// so code that sets them directly has to call this for the change to show.
void TextField::refresh() {
    if (!label_) return;
    const bool empty = text.empty();
    label_->setText(empty ? placeholder : text + (focused_ ? "|" : ""));
    label_->setFillColor(empty ? 0.6 : 0.1, empty ? 0.6 : 0.1, empty ? 0.6 : 0.1);
    // Positions are centres, so the label moves with its width to keep its left edge 8 inside the
    // box: a box of 200 and a label of 60 give -100+8+30 = -62.
    label_->x = -box_->width / 2 + 8 + label_->width / 2;
    box_->setStrokeColor(focused_ ? 0.2 : 0.5, focused_ ? 0.4 : 0.5, focused_ ? 0.9 : 0.5);
}

std::shared_ptr<TextField> Native::newTextField(Group* parent, double x, double y, double w, double h) {
    auto field = std::make_shared<TextField>();
    (parent ? parent : &display_.stage())->insert(field);
    field->x = x;
    field->y = y;
    field->box_ = display_.newRect(field.get(), 0, 0, w, h);
    field->box_->setFillColor(1, 1, 1);
    field->box_->strokeWidth = 2;
    field->label_ = display_.newText(field.get(), "", 0, 0, {"system", h * 0.5, 0, 0, Align::Left});
    field->refresh();
    // The box belongs to the field, so a strong pointer in the box's listener would let the field
    // keep itself alive.
    std::weak_ptr<TextField> weak = field;
    field->box_->addTouchListener([this, weak](TouchEvent& e) {
        auto f = weak.lock();
        if (!f || e.phase != Phase::Began) return true;
        // The old field gives up its cursor before the new one takes focus. Touching the focused
        // field again skips this but still sends "began".
        if (auto old = focused_.lock(); old && old != f) { old->focused_ = false; old->refresh(); }
        focused_ = f;
        f->focused_ = true;
        f->refresh();
        platform_.setTextInput(true);
        if (f->onEvent) f->onEvent("began");
        return true;
    }, field);
    return field;
}

bool Native::typeText(const std::string& t) {
    auto f = focused_.lock();
    if (!f || f->isRemoved()) return false;
    f->text += t;
    f->refresh();
    if (f->onEvent) f->onEvent("editing");
    return true;
}

bool Native::editKey(const std::string& key) {
    auto f = focused_.lock();
    if (!f || f->isRemoved()) return false;
    if (key == "back") {
        // Remove one whole UTF-8 character.
        while (!f->text.empty()) {
            // "é" is the bytes C3 A9: A9 is a continuation byte (10xxxxxx), so the loop goes on;
            // C3 is not, so it stops there. On empty text nothing is removed, yet "editing" is
            // still sent.
            const unsigned char c = static_cast<unsigned char>(f->text.back());
            f->text.pop_back();
            if ((c & 0xC0) != 0x80) break;
        }
        f->refresh();
        if (f->onEvent) f->onEvent("editing");
        return true;
    }
    if (key == "enter") {
        if (f->onEvent) f->onEvent("submitted");
        return true;
    }
    // Claims the key without changing the text; the character itself is added by typeText.
    return key.size() == 1 || key == "space";  // letters arrive as text
}

void Native::clearFocus() {
    if (auto f = focused_.lock()) { f->focused_ = false; f->refresh(); }
    focused_.reset();
    // Sent even when no field had focus or the focused one is already gone.
    platform_.setTextInput(false);
}

bool Native::canShowPopup(const std::string& name) const { return shareSheetAvailable; }

bool Native::showPopup(const std::string& name, const std::string& imageFile) {
    if (!shareSheetAvailable) return false;
    sharedFiles.push_back(imageFile);
    return true;
}

void Native::openURL(const std::string& url) { platform_.openURL(url); }

}  // namespace engine
