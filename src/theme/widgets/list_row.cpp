/*
 * Paints a lilac box behind a line of a list, or a gold slab while it is highlighted.
 */
#include "theme/widgets/list_row.h"

#include "engine/render/batch/batch.h"
#include "theme/widgets/slab.h"

using namespace Engine;

namespace Theme {
namespace {

constexpr float Radius = 38;
// The 16 below hold the lip of 12, so the face still reaches 4 past the row.
constexpr Insets HighlightReach{24, 6, 24, 16};
constexpr SlabShape HighlightShape{.radius = 44, .lip = 12};

}  // namespace

void ListRow::Draw(Batch& batch) const {
    if (highlighted)
        DrawSlab(batch, HighlightReach.Grow(rect.LocalRect()), Tone::Gold, HighlightShape);
    else
        batch.DrawBox(rect.LocalRect(), {Palette::Lilac, Radius});
}

}  // namespace Theme
