/*
 * Places items in cells of one fixed size, one axis per call, after working out how many columns
 * the width holds. The height asked for and the arrangement both count columns through ColumnsFor,
 * so they agree on the rows. That count reads the current width, so widths must be settled before
 * heights.
 */
#include "engine/ui/layout/grid_layout.h"

namespace Engine {
namespace {

/// Lets a row that fits exactly survive rounding.
constexpr float FitTolerance = 0.01f;

int RowsFor(int items, int columns) {
    return (items + columns - 1) / columns;
}

}  // namespace

GridLayout& GridLayout::FitContent() {
    object.Add<ContentFitter>(false, true);
    return *this;
}

float GridLayout::PreferredLength(int axis) const {
    const int count = int(Items().size());
    const int cells = axis == 1 ? RowsFor(count, ColumnsFor(count)) : columns > 0 ? std::min(columns, count) : count;
    return Span(axis, cells) + padding.Total()[axis];
}

void GridLayout::Arrange(int axis) {
    const std::vector<RectTransform*> items = Items();
    const int count = int(items.size());
    const int perRow = ColumnsFor(count);
    const int rows = RowsFor(count, perRow);
    const Rect area = padding.Shrink(rect.LocalRect());
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int inRow = alignLastRow ? std::min(perRow, count - row * perRow) : perRow;
        const float start =
            area.min[axis] + (area.Size()[axis] - Span(axis, axis == 0 ? inRow : rows)) * alignment[axis];
        // Local y grows upwards, so the first row takes the highest cell.
        const int cell = axis == 0 ? i % perRow : rows - 1 - row;
        Put(*items[i], axis, start + float(cell) * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

int GridLayout::ColumnsFor(int items) const {
    // A row of n cells has n - 1 gaps, so one spacing is added before dividing: a room of 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3.
    const float room = rect.Width() - padding.Total().x + spacing.x + FitTolerance;
    const int wanted = columns > 0 ? columns : FloorToInt(room / (cellSize.x + spacing.x));
    // At least 1 even with no items, since callers divide by it.
    return std::max(1, std::min(wanted, items));
}

float GridLayout::Span(int axis, int cells) const {
    return cells > 0 ? float(cells) * (cellSize + spacing)[axis] - spacing[axis] : 0;
}

}  // namespace Engine
