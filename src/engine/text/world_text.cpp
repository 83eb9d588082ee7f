#include "engine/text/world_text.h"

#include "engine/render/batch/batch.h"

namespace Engine {

WorldText::WorldText(std::string_view text, const TextStyle& style, int order) {
    sortingOrder = order;
    SetText(text);
    SetStyle(style);
}

Bounds WorldText::LocalBounds() const {
    const Rect extent = layout.Extent();
    return {{extent.min, 0}, {extent.max, 0}};
}

void WorldText::Draw(Batch& batch, const View&) const {
    if (alpha <= 0) return;
    batch.SetTint(MaterialColor() * Color::White.WithAlpha(alpha));
    layout.Draw(batch);
}

}  // namespace Engine
