#pragma once
// Table view: a vertical scroll view of rows. Rows are drawn when they scroll into view and
// dropped when they leave it: onRowRender fills a fresh row group each time a row comes into
// view, so a row always shows the caller's data as it is at that moment.
//
// Rows are numbered from 0 in order. A row group's origin is the row's top-left corner; it is
// as wide as the view and as high as the row, and holds the row's background and separator line
// below whatever onRowRender adds. Touches on a row (not on a control inside it, such as a
// switch, which takes its own) are reported to onRowTouch with the phase
//   "press"      the touch began on the row (it shows its pressed colour),
//   "release"    a tap: the touch ended on the row without turning into a drag,
//   "cancelled"  the touch turned into a scroll, or ended off the row.
// Category rows are headers: drawn in their own colour, they take no touches.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/widget/scroll_view.hpp"

namespace engine {

struct TableViewOptions {
    ScrollViewOptions view{};  // viewport, paddings, wheel, name, scroll listener; scrolls vertically only
    double rowHeight = 40;
    Color rowColor{1, 1, 1, 1};
    Color rowOverColor{0.85, 0.85, 0.87, 1};
    Color categoryColor{0.78, 0.8, 0.84, 1};
    Color lineColor{0.86, 0.86, 0.88, 1};
    bool noLines = false;
    std::function<void(size_t index, Group& row)> onRowRender{};
    std::function<void(size_t index, const std::string& phase)> onRowTouch{};
};

struct RowOptions {
    double height = 0;  // 0: the table's row height
    bool isCategory = false;
};

class TableView : public ScrollView {
public:
    TableView(Engine& engine, TableViewOptions options);

    // Appends a row at the end.
    void insertRow(RowOptions row = {});
    // Removes a row; the rows below move up into its place.
    void deleteRow(size_t index);
    void deleteAllRows();
    // Draws every row in view again.
    void reloadData();
    // Scrolls so that the row's top lies at the top of the view (as far as the ends allow).
    void scrollToIndex(size_t index, double timeMs = 400);

    size_t numRows() const { return rows_.size(); }
    bool isCategory(size_t index) const { return index < rows_.size() && rows_[index].isCategory; }
    double rowTop(size_t index) const { return index < rows_.size() ? rows_[index].top : 0; }
    double rowHeight(size_t index) const { return index < rows_.size() ? rows_[index].height : 0; }
    // The row's group while it is in view, else null.
    std::shared_ptr<Group> rowGroup(size_t index) const;

    std::function<void(size_t, Group&)> onRowRender;
    std::function<void(size_t, const std::string&)> onRowTouch;

protected:
    void contentMoved() override { updateRows(); }
    friend std::shared_ptr<TableView> newTableView(Engine&, Group*, TableViewOptions);

private:
    struct Row {
        std::uint64_t id = 0;
        double height = 0;
        double top = 0;
        bool isCategory = false;
        std::shared_ptr<Group> view;
        std::shared_ptr<Rect> background;
    };

    void updateRows();
    void render(size_t index);
    void drop(Row& row);
    void layout(size_t from);
    bool rowTouched(std::uint64_t id, TouchEvent& e);
    long indexOf(std::uint64_t id) const;

    TableViewOptions look_;
    std::vector<Row> rows_;
    std::uint64_t nextId_ = 1;
    std::uint64_t pressedId_ = 0;  // the row a touch is down on
    bool updating_ = false;
    bool dirty_ = false;  // rows changed while they were being drawn
};

std::shared_ptr<TableView> newTableView(Engine& engine, Group* parent, TableViewOptions options);

}  // namespace engine
