#pragma once
// Push button: a shape (rect or rounded rect) or a pair of pictures, with a label. It shows its
// pressed look while a touch that began on it is over it, and acts on release over it.
#include <functional>
#include <memory>
#include <string>

#include "engine/display/image.hpp"
#include "engine/display/object.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/text.hpp"
#include "engine/io/files.hpp"

namespace engine {

class Engine;

enum class ButtonShape { Rect, RoundedRect };

struct ButtonOptions {
    double x = 0, y = 0;                 // centre
    double width = 0, height = 0;        // 0: 120 x 40 for a shape, the picture's own size for pictures
    std::string label{};
    std::string font{};                    // "" : the system font
    double fontSize = 18;
    Color labelColor{1, 1, 1, 1};
    Color labelOverColor{1, 1, 1, 1};
    ButtonShape shape = ButtonShape::Rect;
    double cornerRadius = 0;
    Color fillColor{0.3, 0.3, 0.3, 1};
    Color fillOverColor{0.45, 0.45, 0.45, 1};
    Color strokeColor{1, 1, 1, 1};
    double strokeWidth = 0;
    // Pictures instead of the shape; the over picture is optional.
    std::string defaultFile{}, overFile{};
    Directory baseDir = Directory::Resource;
    std::string name{};
    std::function<void()> onPress{};    // touch-down on the button
    std::function<void()> onRelease{};  // a touch that began on it ended over it
};

class Button : public Group {
public:
    Button(Engine& engine, ButtonOptions options);

    void setLabel(const std::string& text);
    const std::string& label() const { return label_->text(); }
    // A disabled button ignores touches and lets them through to what lies below.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isPressed() const { return pressed_; }

    const std::shared_ptr<Text>& labelText() const { return label_; }
    // The shape, or the default picture.
    const ObjRef& background() const { return background_; }

    std::function<void()> onPress, onRelease;

private:
    bool touched(TouchEvent& e);
    bool isOver(double x, double y) const;
    void showPressed(bool pressed);

    Engine& engine_;
    ButtonOptions look_;
    ObjRef background_;
    std::shared_ptr<Shape> shape_;
    std::shared_ptr<Image> overPicture_;
    std::shared_ptr<Text> label_;
    bool enabled_ = true;
    bool tracking_ = false;  // a touch that began on the button is down
    bool pressed_ = false;
};

std::shared_ptr<Button> newButton(Engine& engine, Group* parent, ButtonOptions options);

}  // namespace engine
