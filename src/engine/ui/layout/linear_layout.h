#pragma once

#include "engine/ui/layout/layout.h"

namespace Engine {

/// Children in a line. A child keeps a size that its `Place` fixes. Where its place stretches, as the default one
/// does, it spans the line's breadth, and along the line it takes what its text, picture or layout prefers, or with no
/// preference an equal share of the room left. Stretching children shrink when the line is too short.
class LinearLayout : public LayoutGroup {
public:
    const Orientation orientation;
    float spacing;
    /// Starts from the right, or from the bottom.
    bool reversed = false;

    LinearLayout(Orientation orientation, float spacing, Insets padding, Vec2 alignment);

    /// Makes the object as long as its children need.
    LinearLayout& FitContent();

    float PreferredLength(int axis) const override;
    void Arrange(int axis) override;

private:
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);
};

/// From left to right.
class RowLayout : public LinearLayout {
public:
    explicit RowLayout(float spacing = 0, Insets padding = {}, Vec2 alignment = Anchor::Center)
        : LinearLayout(Orientation::Horizontal, spacing, padding, alignment) {}
};

/// From the top down.
class ColumnLayout : public LinearLayout {
public:
    explicit ColumnLayout(float spacing = 0, Insets padding = {}, Vec2 alignment = Anchor::Center)
        : LinearLayout(Orientation::Vertical, spacing, padding, alignment) {}
};

}  // namespace Engine
