/*
 * Keeps a list of rows stacked from top to bottom and gives display objects only to those that
 * overlap the viewport. Adding or deleting rows sets their tops and the scroll height; updateRows
 * compares the rows with the visible band and calls render or drop. Callbacks may change the table
 * during that walk, which then starts again. Touch handlers name a row by id, since indexes shift
 * on deletion.
 */
#include "engine/widget/table_view.hpp"

#include "engine/engine.hpp"

namespace engine {
namespace {

ScrollViewOptions viewOptions(const TableViewOptions& o) {
    ScrollViewOptions v = o.view;
    v.horizontalScrollDisabled = true;
    v.scrollHeight = 0;
    return v;
}

}  // namespace

TableView::TableView(Engine& engine, TableViewOptions options)
    : ScrollView(engine, viewOptions(options)), look_(std::move(options)) {
    onRowRender = std::move(look_.onRowRender);
    onRowTouch = std::move(look_.onRowTouch);
    look_.onRowRender = nullptr;
    look_.onRowTouch = nullptr;
    look_.view.listener = nullptr;
    // A scroll height of 0 in the options stands for the viewport's height, so the empty table
    // sets a real 0 here.
    setScrollHeight(0);
}

std::shared_ptr<Group> TableView::rowGroup(size_t index) const {
    return index < rows_.size() ? rows_[index].view : nullptr;
}

// Returns -1 once the row is deleted. Ids start at 1 and are not reused, which leaves 0 free to
// mean that no row is pressed.
long TableView::indexOf(std::uint64_t id) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == id) return static_cast<long>(i);
    return -1;
}

void TableView::insertRow(RowOptions row) {
    Row r;
    r.id = nextId_++;
    r.height = row.height > 0 ? row.height : look_.rowHeight;
    r.isCategory = row.isCategory;
    r.top = rows_.empty() ? 0 : rows_.back().top + rows_.back().height;
    rows_.push_back(r);
    setScrollHeight(r.top + r.height);
}

void TableView::deleteRow(size_t index) {
    if (index >= rows_.size()) return;
    drop(rows_[index]);
    rows_.erase(rows_.begin() + static_cast<long>(index));
    layout(index);
}

void TableView::deleteAllRows() {
    for (Row& r : rows_) drop(r);
    rows_.clear();
    setScrollHeight(0);
}

void TableView::reloadData() {
    // updateRows renders only rows without a group, so dropping them first is what forces the
    // redraw.
    for (Row& r : rows_) drop(r);
    updateRows();
}

void TableView::scrollToIndex(size_t index, double timeMs) {
    if (index >= rows_.size()) return;
    // With top padding 10, a row at 120 gives offset -110, which leaves the row 10 below the
    // viewport's top edge.
    animateTo(0, topPadding() - rows_[index].top, timeMs);
}

// Rows above `from` keep their tops. With heights 40, 60, 40, deleting row 1 moves the last row
// from 100 to 40 and makes the total 80.
void TableView::layout(size_t from) {
    double top = from == 0 || rows_.empty() ? 0 : rows_[from - 1].top + rows_[from - 1].height;
    for (size_t i = from; i < rows_.size(); ++i) {
        rows_[i].top = top;
        if (rows_[i].view) rows_[i].view->y = top;
        top += rows_[i].height;
    }
    setScrollHeight(top);  // clamps the offset and fills in rows that came into view
}

void TableView::drop(Row& row) {
    if (row.view) row.view->removeSelf();
    row.view.reset();
    row.background.reset();
}

void TableView::updateRows() {
    if (isRemoved()) return;  // a late scroll step or call: nothing to draw into
    if (updating_) {
        dirty_ = true;
        return;
    }
    // Clears the flag on every way out, including an exception from a callback; left set, it would
    // block all later drawing.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{updating_};
    updating_ = true;
    do {
        dirty_ = false;
        const double top = -content().y, bottom = top + clipHeight;
        for (size_t i = 0; i < rows_.size() && !dirty_; ++i) {
            Row& r = rows_[i];
            // Strict at both ends: with content y -100 and clipHeight 300 the band is 100..400, so
            // a row at 60 of height 40 just misses it.
            const bool inView = r.top < bottom && r.top + r.height > top;
            if (inView && !r.view)
                render(i);  // may change the rows: then the walk starts again
            else if (!inView && r.view)
                drop(r);
        }
    } while (dirty_);
}

void TableView::render(size_t index) {
    Display& d = engine_.display;
    Row& r = rows_[index];
    auto g = d.newGroup(&content());
    g->y = r.top;
    auto bg = d.newRect(g.get(), 0, 0, clipWidth, r.height);
    bg->anchorX = bg->anchorY = 0;
    bg->fill = Fill::solid(r.isCategory ? look_.categoryColor : look_.rowColor);
    if (!look_.noLines) {
        auto line = d.newRect(g.get(), 0, r.height - 1, clipWidth, 1);
        line->anchorX = line->anchorY = 0;
        line->fill = Fill::solid(look_.lineColor);
    }
    if (!r.isCategory) {
        // Weak, so the row's listener does not keep alive the table that owns the row.
        std::weak_ptr<TableView> weak = std::static_pointer_cast<TableView>(shared_from_this());
        const std::uint64_t id = r.id;
        bg->addTouchListener([weak, id](TouchEvent& e) {
            auto self = weak.lock();
            return self ? self->rowTouched(id, e) : false;
        }, g);
    }
    // Set before the callback, so that rowGroup already finds the group there.
    r.view = g;
    r.background = bg;
    // Last: the callback may insert or delete rows, which moves `r`.
    if (auto fn = onRowRender) fn(index, *g);
}

bool TableView::rowTouched(std::uint64_t id, TouchEvent& e) {
    const long idx = indexOf(id);
    if (idx < 0 || !rows_[idx].background) return false;
    // Held here, so the rectangle outlives a callback that drops the row.
    auto bg = rows_[idx].background;
    // A row can stick out past the clipped viewport, so a hit on its rectangle alone is not
    // enough.
    auto over = [&] { return bg->hitLocal(bg->contentToLocal(e.x, e.y)) && insideViewport(e.x, e.y); };
    auto report = [&](const char* phase) {
        if (auto fn = onRowTouch) fn(static_cast<size_t>(idx), phase);
    };
    switch (e.phase) {
        case Phase::Began:
            pressedId_ = id;
            bg->fill = Fill::solid(look_.rowOverColor);
            engine_.touch.setFocus(bg);
            report("press");
            return true;
        case Phase::Moved:
            if (pressedId_ == id) bg->fill = Fill::solid(over() ? look_.rowOverColor : look_.rowColor);
            return true;
        case Phase::Ended:
        case Phase::Cancelled: {
            if (pressedId_ != id) return true;
            pressedId_ = 0;
            bg->fill = Fill::solid(look_.rowColor);
            report(e.phase == Phase::Ended && over() ? "release" : "cancelled");
            return true;
        }
    }
    return true;
}

std::shared_ptr<TableView> newTableView(Engine& engine, Group* parent, TableViewOptions options) {
    auto t = std::make_shared<TableView>(engine, std::move(options));
    t->init();
    (parent ? parent : &engine.display.stage())->insert(t);
    return t;
}

}  // namespace engine
