/*
 * Shows a text layout as a renderer in the scene, with flat bounds taken from the layout's extent.
 */
#include "engine/text/world_text.h"

#include "engine/render/batch/batch.h"
#include "engine/render/view.h"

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

void WorldText::Draw(Batch& batch, const View& view) const {
    if (alpha <= 0) return;
    // `lift` is in local units, hence the world scale; its absolute value keeps a mirrored
    // object's text moving towards the camera.
    if (lift != 0) batch.SetTransform(view.Nearer(batch.GetTransform(), lift * std::abs(transform.WorldScale().z)));
    batch.SetTint(batch.GetTint() * MaterialColor() * Color::White.WithAlpha(alpha));
    layout.Draw(batch);
}

}  // namespace Engine
