#pragma once
// A group that shows its children only inside a box of its own: local (0, 0) to
// (clipWidth, clipHeight). The box is cut on the output axis-aligned, so a rotated clip group
// clips to the upright box around it.
#include "engine/display/object.hpp"

namespace engine {

class ClipGroup : public Group {
public:
    double clipWidth = 0, clipHeight = 0;

    // What lies outside the box is never seen, so the group's bounds are the box.
    Bounds localBounds() const override { return {0, 0, clipWidth, clipHeight}; }
    void draw(RenderContext& rc, const Affine& m, double a) override;
    // It shows nothing outside its box, so it never covers the output.
    bool coversOutput(const RenderContext&, const Affine&, double) const override { return false; }

    // Whether a touch at a local point may reach the children. Touch dispatch asks this of a
    // group before it looks into it, once Group declares it as a virtual hook.
    bool admitsTouch(Point local) const override {
        return local.x >= 0 && local.x <= clipWidth && local.y >= 0 && local.y <= clipHeight;
    }
};

}  // namespace engine
