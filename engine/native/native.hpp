#pragma once
// The system's own user interface, drawn by the engine on its top layer: alerts with buttons
// and a one-line text field; share sheets (none on a desktop); opening URLs; quitting.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/display.hpp"

namespace engine {

class Platform;

struct AlertRecord {
    int id = 0;
    std::string title, message;
    std::vector<std::string> buttons;
    bool open = true;
    int chosen = 0;  // 1-based button, 0 while open or when cancelled
};

class TextField : public Group {
public:
    std::string text;
    std::string placeholder;
    std::function<void(const std::string& phase)> onEvent;  // "began", "editing", "submitted"
    bool hasFocus() const { return focused_; }
    void refresh();

private:
    friend class Native;
    std::shared_ptr<Rect> box_;
    std::shared_ptr<Text> label_;
    bool focused_ = false;
};

class Native {
public:
    Native(Display& display, Platform& platform);

    // onComplete gets the 1-based button index.
    int showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                  std::function<void(int)> onComplete = {});
    void cancelAlert(int id);
    bool isAlertShowing() const;
    const std::vector<AlertRecord>& alerts() const { return alerts_; }

    std::shared_ptr<TextField> newTextField(Group* parent, double x, double y, double w, double h);
    // Typed text and editing keys; true when a focused field took them.
    bool typeText(const std::string& text);
    bool editKey(const std::string& keyName);
    void clearFocus();

    // Share sheets: a desktop has none unless a test says otherwise.
    bool shareSheetAvailable = false;
    bool canShowPopup(const std::string& name) const;
    bool showPopup(const std::string& name, const std::string& imageFile);
    std::vector<std::string> sharedFiles;

    void openURL(const std::string& url);
    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

private:
    void closeAlert(int id, int chosen);
    Display& display_;
    Platform& platform_;
    std::vector<AlertRecord> alerts_;
    std::vector<std::pair<int, GroupRef>> alertViews_;
    std::vector<std::pair<int, std::function<void(int)>>> alertCallbacks_;
    std::weak_ptr<TextField> focused_;
    int nextAlert_ = 1;
    bool exitRequested_ = false;
};

}  // namespace engine
