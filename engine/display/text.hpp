#pragma once
#include <memory>
#include <string>

#include "engine/display/fonts.hpp"
#include "engine/display/object.hpp"
#include "engine/display/picture.hpp"

namespace engine {


enum class Align { Left, Center, Right };

struct TextStyle {
    std::string font;   // the game's font name
    double fontSize = 14;
    double wrapWidth = 0;  // 0: one line per "\n", natural width
    double boxHeight = 0;  // 0: as high as the lines
    Align align = Align::Left;
    // The text's language (a BCP 47 tag, "zh-Hant"), which picks the regional forms of Chinese,
    // Japanese and Korean letters; "" for the language of texts when the text is set.
    std::string language;
};

class Text : public DisplayObject {
public:
    Text(Fonts& fonts, std::string text, TextStyle style, bool embossed = false);

    const std::string& text() const { return text_; }
    void setText(const std::string& t);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& s);
    void setFontSize(double size);
    // Lays out `text` in this text's style on the fonts' workers, so that setting it later finds
    // its letters laid out: a text of letters its font has not drawn yet (CJK ones) can take a
    // frame's budget. Where the fonts have no workers it is laid out when set, as ever.
    void layOutAhead(const std::string& text) const;
    // Whether `text`, asked to be laid out ahead, is still on a worker.
    bool layingOut(const std::string& text) const;
    // Keeps the letters as laid out now for the run: a text made again later in the same style
    // finds them laid out, however many texts were laid out in between.
    void keepLaidOutForTheRun() const;

    Fill fill = Fill::solid({1, 1, 1, 1});
    void setFillColor(double r, double g, double b, double a = 1) { fill = Fill::solid({r, g, b, a}); }
    void setFillGradient(Color top, Color bottom) { fill = Fill::vertical(top, bottom); }

    // Embossed text: a light copy below-right and a dark copy above-left of the letters.
    bool embossed = false;
    Color highlight{1, 1, 1, 1};
    Color shadow{0, 0, 0, 1};

    void draw(RenderContext& rc, const Affine& m, double a) override;

private:
    // How the letters are coloured: a picture drawn for one look is made again for another.
    struct Look {
        Fill fill;
        Color highlight, shadow;
        bool embossed = false;
        bool operator==(const Look&) const = default;
    };
    Look look() const { return {fill, highlight, shadow, embossed}; }
    void layout();  // measures width and height in content units
    std::string languageOf(const std::string& text) const;
    // How a text is set at a resolution: its script, pixel size, box and the key it is kept by.
    struct Setting {
        Script script = Script::Latin;
        int size = 0, boxW = 0;
        std::string key;
    };
    Setting settingOf(const std::string& text, const std::string& language, double res) const;
    // The white letters at a resolution, laid out now or kept from before.
    std::shared_ptr<const LaidOutText> lettersAt(double res) const;
    // The letters coloured; painted into its texture when first drawn, no pixels held beside it.
    PictureRef picture(std::shared_ptr<const LaidOutText> letters, double res) const;
    Fonts& fonts_;
    std::string text_;
    TextStyle style_;
    std::string language_;  // as it was when the text was set
    std::shared_ptr<const LaidOutText> letters_;  // at resolution 1, laid out when measured
    PictureRef cached_;
    double cachedRes_ = 0;
    Look cachedLook_;
    double lastPpu_ = -1;  // output pixels per unit at the last draw; -1 before the first
    bool measuredEmbossed_ = false;  // whether width and height include the emboss
};

}  // namespace engine
