/*
 * Builds a push button out of child display objects and turns touches into onPress and onRelease
 * calls. The constructor creates the background and label and registers touched(), which follows
 * one touch through tracking_ and leaves all changes of look to showPressed(). Touches are tested
 * against the background alone, so a label wider than the button does not enlarge it.
 */
#include "engine/widget/button.hpp"

#include "engine/engine.hpp"

namespace engine {

Button::Button(Engine& engine, ButtonOptions options) : engine_(engine), look_(std::move(options)) {
    Display& d = engine_.display;
    name = look_.name;
    x = look_.x;
    y = look_.y;
    // The callbacks live on only in the public members; clearing them in look_ releases whatever a
    // leftover copy could hold.
    onPress = std::move(look_.onPress);
    onRelease = std::move(look_.onRelease);
    look_.onPress = nullptr;
    look_.onRelease = nullptr;

    if (!look_.defaultFile.empty()) {
        // The given size applies only when both width and height are positive; otherwise the
        // picture is created without one.
        auto picture = [&](const std::string& path) {
            return look_.width > 0 && look_.height > 0 ? d.newImageRect(this, path, look_.width, look_.height, look_.baseDir)
                                                       : d.newImage(this, path, look_.baseDir);
        };
        background_ = picture(look_.defaultFile);
        if (!look_.overFile.empty()) {
            overPicture_ = picture(look_.overFile);
            overPicture_->isVisible = false;
        }
    } else {
        if (look_.width <= 0) look_.width = 120;
        if (look_.height <= 0) look_.height = 40;
        if (look_.shape == ButtonShape::RoundedRect)
            shape_ = d.newRoundedRect(this, 0, 0, look_.width, look_.height, look_.cornerRadius);
        else
            shape_ = d.newRect(this, 0, 0, look_.width, look_.height);
        shape_->fill = Fill::solid(look_.fillColor);
        shape_->strokeColor = look_.strokeColor;
        shape_->strokeWidth = look_.strokeWidth;
        background_ = shape_;
    }
    TextStyle style;
    style.font = look_.font;
    style.fontSize = look_.fontSize;
    style.align = Align::Center;
    label_ = d.newText(this, look_.label, 0, 0, style);
    label_->fill = Fill::solid(look_.labelColor);

    // The listener belongs to this object, so it never outlives it.
    addTouchListener([this](TouchEvent& e) { return touched(e); });
}

// Tests background_ even while the over picture is showing, so the pressable area does not change
// with the look.
bool Button::isOver(double cx, double cy) const {
    return background_->hitLocal(background_->contentToLocal(cx, cy));
}

// A picture button without an over picture shows the press by its label colour alone.
void Button::showPressed(bool pressed) {
    pressed_ = pressed;
    if (shape_) shape_->fill = Fill::solid(pressed ? look_.fillOverColor : look_.fillColor);
    if (overPicture_) {
        overPicture_->isVisible = pressed;
        background_->isVisible = !pressed;
    }
    label_->fill = Fill::solid(pressed ? look_.labelOverColor : look_.labelColor);
}

bool Button::touched(TouchEvent& e) {
    if (!enabled_) return false;
    switch (e.phase) {
        case Phase::Began: {
            if (!isOver(e.x, e.y)) return false;  // on the label where it sticks out of the button
            tracking_ = true;
            showPressed(true);
            // Focus is taken before onPress runs, so moves and the release come here even when the
            // finger leaves the button. shared_from_this() requires the button to be held by a
            // shared_ptr, as newButton does.
            engine_.touch.setFocus(shared_from_this());
            // A copy: the callback may replace or clear it.
            if (auto fn = onPress) fn();
            return true;
        }
        case Phase::Moved:
            // Sliding off shows the normal look and sliding back the pressed one; tracking_ stays
            // set throughout.
            if (tracking_) showPressed(isOver(e.x, e.y));
            return true;
        case Phase::Ended: {
            if (!tracking_) return true;
            // State and look are reset before onRelease, so the callback finds the button no
            // longer pressed.
            tracking_ = false;
            const bool over = isOver(e.x, e.y);
            showPressed(false);
            if (over)
                if (auto fn = onRelease) fn();
            return true;
        }
        case Phase::Cancelled:
            tracking_ = false;
            showPressed(false);
            return true;
    }
    return true;
}

void Button::setLabel(const std::string& text) { label_->setText(text); }

// Disabling during a press forgets the touch: its end does not call onRelease, even if the button
// is enabled again before then.
void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        tracking_ = false;
        showPressed(false);
    }
}

std::shared_ptr<Button> newButton(Engine& engine, Group* parent, ButtonOptions options) {
    auto b = std::make_shared<Button>(engine, std::move(options));
    (parent ? parent : &engine.display.stage())->insert(b);
    return b;
}

}  // namespace engine
