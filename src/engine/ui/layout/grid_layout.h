#pragma once

#include "engine/ui/layout/layout.h"

namespace Engine {

/// Children in equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize;
    /// May be negative.
    Vec2 spacing;
    /// 0 for as many as fit.
    int columns;
    /// Aligns a short last row on its own, instead of starting it under the first column.
    bool alignLastRow = false;

    explicit GridLayout(Vec2 cellSize, Vec2 spacing = {}, int columns = 0)
        : cellSize(cellSize), spacing(spacing), columns(columns) {}

    /// Makes the object as tall as its rows.
    GridLayout& FitContent();

    float PreferredLength(int axis) const override;
    void Arrange(int axis) override;

private:
    int ColumnsFor(int items) const;
    float Span(int axis, int cells) const;
};

}  // namespace Engine
