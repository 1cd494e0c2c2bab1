// The developer tools: put items into the satchel or take them out, set or clear progress
// flags, and choose the scene that Continue resumes. Every text here is fixed English.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/widget/widgets.hpp"
#include "game/game.hpp"
#include "game/scene_registry.hpp"
#include "game/tables/defaults.hpp"
#include "game/ui/screen.hpp"
#include "game/ui/settings_look.hpp"

namespace game {
namespace {

namespace ease = engine::easing;

// The values double as indexes into kPageTitles and lists_, so all three must keep the same order.
// Page::Items is 1, which gives the title "Items" and the list lists_[1].
enum class Page { Main, Items, Steps, Scenes };

const char* const kPageTitles[] = {"Developer Tools", "Items", "Steps", "Scenes"};
constexpr double kBarHeight = 48, kRowHeight = 42, kSlideMs = 600;
const std::string kScenePrefix = "scenes.";

// The world scenes' ids without their prefix: the game's scenes are compiled in, not files in a
// resource folder, so the list comes from the ids the game knows.
std::vector<std::string> worldSceneNames() {
    std::vector<std::string> names;
    auto take = [&names](const std::string& id) {
        // rfind with position 0 can match at the start alone, so it is a plain prefix test.
        // "scenes.abc" gives "abc", "ui.settings" is passed over, and a bare "scenes." is dropped
        // because it would leave an empty name.
        if (id.rfind(kScenePrefix, 0) == 0 && id.size() > kScenePrefix.size()) names.push_back(id.substr(kScenePrefix.size()));
    };
    for (const auto& id : knownSceneIds()) take(id);
    for (const auto& entry : sceneRegistry()) take(entry.id);
    std::sort(names.begin(), names.end());
    // unique removes equal neighbours only, hence the sort before it. An id found both in
    // knownSceneIds() and in the registry ends up in the list once.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// A main list leads to three lists of switches, and page_ tells which of the four is in view. The
// names and item marks are gathered once and kept, while the widgets are made anew by each build.
// The switches write straight into the game's items, steps and settings.
class DeveloperTools : public ui::ScreenScene {
public:
    explicit DeveloperTools(Game& g) : ScreenScene(g) {}

    void build(const engine::SceneEvent&) override {
        // Later visits reuse the names and marks of the first, so a flag added to the steps in the
        // meantime gets no row.
        if (!built_) buildState();
        // A former visit may have ended with a list open. The main list is placed in view again
        // below, so page_ has to agree with it or openList would refuse every tap.
        page_ = Page::Main;
        auto& d = g_.engine.display;
        const Screen& s = g_.screen;
        inset_ = g_.device.isWide ? 50 : 0;
        const double midX = (s.screenLeft + s.screenRight) / 2, midY = (s.screenTop + s.screenBottom) / 2;

        auto bg = d.newRect(&view(), midX, midY, s.screenWidth, s.screenHeight);
        bg->name = "devToolsBackground";
        bg->setFillColor(1, 1, 1);

        // The main list starts in view and the other three start at the right edge, just outside
        // it. Main has no row for itself, hence the i + 1: row 0 shows "Items" and opens
        // Page::Items, which is 1.
        lists_[0] = makeList("devToolsMain", s.screenLeft, 3,
                             [this](size_t i, engine::Group& row) { label(row, kPageTitles[i + 1], inset_ + 10, "devToolsRow"); },
                             [this](size_t i, const std::string& phase) {
                                 if (phase == "release") openList(static_cast<Page>(i + 1));
                             });
        lists_[1] = makeList("devToolsItems", s.screenRight, itemMarks_.size(),
                             [this](size_t i, engine::Group& row) { renderItem(i, row); });
        lists_[2] = makeList("devToolsSteps", s.screenRight, flagNames_.size(),
                             [this](size_t i, engine::Group& row) { renderFlag(i, row); });
        // Sized before the list is made, because renderScene writes to sceneSwitches_[i] as the
        // rows are drawn. Assigning empty entries also drops the pointers of the last visit.
        sceneSwitches_.assign(sceneNames_.size(), {});
        lists_[3] = makeList("devToolsScenes", s.screenRight, sceneNames_.size(),
                             [this](size_t i, engine::Group& row) { renderScene(i, row); });

        auto bar = d.newRect(&view(), midX, s.screenTop + kBarHeight / 2, s.screenRight - s.screenLeft, kBarHeight);
        bar->name = "devToolsTitleBar";
        bar->setFillGradient({0.62, 0.68, 0.76, 1}, {0.5, 0.5, 0.5, 1});
        title_ = d.newText(&view(), kPageTitles[0], midX, s.screenTop + kBarHeight / 2, {"system", 20, 0, 0, engine::Align::Center});
        title_->name = "devToolsTitle";
        engine::newButton(g_.engine, &view(),
                          {.x = 70,
                           .y = s.screenTop + kBarHeight / 2,
                           .width = 128,
                           .height = kBarHeight,
                           .label = "« Back",
                           .labelColor = {1, 1, 1, 1},
                           .labelOverColor = {0.2, 0.2, 0.2, 1},
                           .fillColor = {0, 0, 0, 0},
                           .fillOverColor = {0, 0, 0, 0},
                           .name = "btnDevToolsBack",
                           .onRelease = [this] {
                               click();
                               // From the main list the button goes one level up, while the back
                               // key goes to ui.settings. With a list open both merely close it.
                               if (page_ == Page::Main) return (void)g_.core.fadeToScene("ui.settings_more_settings");
                               closeList();
                           }});
    }

    bool onBackKey() override {
        // An open list takes the key for itself, so leaving from there needs two presses.
        // closeList plays no click of its own.
        if (page_ != Page::Main) {
            closeList();
            return true;
        }
        click();
        g_.core.fadeToScene("ui.settings");
        return true;
    }

private:
    void click() { g_.core.playSoundFX("menuButtonClick", 0, 1); }

    // What the screen works from for the rest of the run, taken when it is first opened.
    void buildState() {
        // Set so that build skips this on later visits. Everything gathered here keeps its order
        // from now on, since the row callbacks find their entries by index or by name.
        built_ = true;
        sceneNames_ = worldSceneNames();
        flagNames_.clear();
        // When the steps are not an object there are no names to read, and the flag list simply
        // stays empty.
        if (g_.steps.is_object())
            for (const auto& [name, value] : g_.steps.items()) flagNames_.push_back(name);
        std::sort(flagNames_.begin(), flagNames_.end());
        itemMarks_.clear();
        // Each item is paired with 1 when it is held now and 0 when it is not. The rows are drawn
        // from these marks, not from g_.items.
        for (const auto& id : tables::allItems()) itemMarks_.emplace_back(id, contains(g_.items, id) ? 1 : 0);
    }

    // ---------------------------------------------------------------- lists

    std::shared_ptr<engine::TableView> makeList(const std::string& name, double left, size_t rows,
                                                std::function<void(size_t, engine::Group&)> render,
                                                std::function<void(size_t, const std::string&)> touch = {}) {
        // The list begins under the title bar and is shorter by the same 48, so its bottom meets
        // the bottom of the screen. Callers pass render by index into their own vector, so rows
        // must equal that vector's size.
        const Screen& s = g_.screen;
        auto list = engine::newTableView(g_.engine, &view(),
                                         {.view = {.left = left,
                                                   .top = s.screenTop + kBarHeight,
                                                   .width = s.screenWidth,
                                                   .height = s.screenHeight - kBarHeight,
                                                   .name = name},
                                          .rowHeight = kRowHeight,
                                          .rowColor = {1, 1, 1, 1},
                                          .rowOverColor = {0.85, 0.85, 0.85, 1},
                                          .lineColor = {0.85, 0.85, 0.85, 1},
                                          .onRowRender = std::move(render),
                                          .onRowTouch = std::move(touch)});
        for (size_t i = 0; i < rows; ++i) list->insertRow();
        return list;
    }

    // The text goes into the object's name as well, which tells the labels of one list apart. With
    // anchorX at 0, x is the left edge of the text, so labels of different length line up.
    void label(engine::Group& row, const std::string& text, double x, const std::string& prefix) {
        auto t = g_.engine.display.newText(&row, text, x, kRowHeight / 2, {"system", 14, 0, 0, engine::Align::Left});
        t->name = prefix + "_" + text;
        t->anchorX = 0;
        t->setFillColor(0, 0, 0, 0.6);
    }

    std::shared_ptr<engine::Switch> addSwitch(engine::Group& row, const std::string& name, bool on) {
        return engine::newSwitch(g_.engine, &row, {.x = inset_ + 50, .y = kRowHeight / 2, .initialSwitchState = on, .name = name});
    }

    void renderItem(size_t i, engine::Group& row) {
        const auto& [id, mark] = itemMarks_[i];
        auto sw = addSwitch(row, "itemSwitch_" + id, mark == 1);
        // The index is captured instead of a reference to the pair. itemMarks_ keeps its size and
        // order after buildState, so i still finds the same item when the switch is released.
        sw->onRelease = [this, i](bool isOn) { switchItem(i, isOn); };
        label(row, id, inset_ + 100, "itemLabel");
    }

    void renderFlag(size_t i, engine::Group& row) {
        // A copy, because the two callbacks outlive this call. The state of the switch is read
        // from g_.steps at every render, so a row drawn again shows the latest value.
        const std::string name = flagNames_[i];
        auto sw = addSwitch(row, "stepSwitch_" + name, flag(g_.steps, name));
        sw->onRelease = [this, name](bool isOn) {
            click();
            // Switched off is stored as false; the flag stays in the table.
            g_.steps[name] = isOn;
            g_.core.saveSteps();
        };
        label(row, name, inset_ + 100, "stepLabel");
    }

    void renderScene(size_t i, engine::Group& row) {
        const std::string name = sceneNames_[i];
        // The saved setting holds the full id and the list the short name, so the prefix is put
        // back for the comparison. If the current scene is not a world scene, no switch starts on.
        auto sw = addSwitch(row, "sceneSwitch_" + name, kScenePrefix + name == g_.setting("currentScene"));
        // Held weakly, so this vector does not keep a switch alive after its row has gone. That is
        // why onPress must lock each entry and ask isRemoved before it touches the switch.
        sceneSwitches_[i] = sw;
        // Touch-down clears every switch, so the release leaves exactly the tapped one on.
        sw->onPress = [this](bool) {
            for (auto& weak : sceneSwitches_)
                if (auto other = weak.lock(); other && !other->isRemoved()) other->setState(false);
        };
        sw->onRelease = [this, name](bool isOn) {
            click();
            // Switching off writes nothing: currentScene keeps its last value instead of becoming
            // empty.
            if (!isOn) return;
            g_.settings["currentScene"] = kScenePrefix + name;
            g_.core.saveSettings();
        };
        label(row, name, inset_ + 100, "sceneLabel");
    }

    void switchItem(size_t i, bool isOn) {
        click();
        // Bound by reference, so that setting mark below changes the entry in itemMarks_ and a
        // later render of the row sees it.
        auto& [id, mark] = itemMarks_[i];
        if (isOn) {
            if (contains(g_.items, id)) return;
            // Through the satchel, so the saved file holds what the list shows.
            g_.inventory.addItemToInventory(nullptr, id);
            mark = 1;
            return;
        }
        g_.inventory.removeItemFromInventory(id);
        mark = 0;
    }

    // ---------------------------------------------------------------- pages

    double leftForCentre(double centreX) const { return centreX - g_.screen.screenWidth / 2; }

    // Table views are placed by their left edge, so the wanted centre is converted first. The
    // running slide is cancelled because two tweens would otherwise pull at the same x; the new
    // one starts from wherever the list is.
    void slide(const std::shared_ptr<engine::TableView>& list, double centreX) {
        g_.engine.tweens.cancel(list);
        g_.engine.tweens.to(list, {.time = kSlideMs, .easing = ease::outQuint, .x = leftForCentre(centreX)});
    }

    void openList(Page page) {
        // Taps may still reach the main list while it slides out. Since page_ changes at the first
        // tap, a second one cannot bring in another list on top.
        if (page_ != Page::Main) return;
        click();
        page_ = page;
        title_->setText(kPageTitles[static_cast<int>(page)]);
        // With a screen from 0 to 1024 and centerX 512, the main list's left goes to -512 - 512 =
        // -1024, fully outside, while the opened list's left goes to 512 - 512 = 0.
        slide(lists_[0], -g_.screen.centerX);
        slide(lists_[static_cast<int>(page)], g_.screen.centerX);
    }

    void closeList() {
        if (page_ == Page::Main) return;
        // Fetched before page_ is reset, as afterwards the index would give the main list.
        const auto open = lists_[static_cast<int>(page_)];
        page_ = Page::Main;
        title_->setText(kPageTitles[0]);
        slide(lists_[0], g_.screen.centerX);
        slide(open, g_.screen.screenRight + g_.screen.centerX);
    }


    // Module state: built on the first opening in a run, kept across visits.
    bool built_ = false;
    // A row's number is its index here: sceneNames_[i] belongs to sceneSwitches_[i], and
    // flagNames_[i] to row i of the steps list.
    std::vector<std::string> sceneNames_, flagNames_;
    std::vector<std::pair<std::string, int>> itemMarks_;

    // The view of this visit.
    Page page_ = Page::Main;
    double inset_ = 0;
    std::shared_ptr<engine::TableView> lists_[4];
    std::vector<std::weak_ptr<engine::Switch>> sceneSwitches_;
    std::shared_ptr<engine::Text> title_;
};

}  // namespace

EMBERWAKE_SCENE("ui.settings_developer_tools", DeveloperTools);

}  // namespace game
