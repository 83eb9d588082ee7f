/*
 * Picks out what one camera draws, sorts it, and later writes it to a draw list. The constructor
 * does all the choosing: it filters by activity and layer, and Consider adds up to two items for a
 * renderer, its shadow and itself. Record then writes the background and sends the sorted items
 * through one batch, which is reset before each. The view is fixed at construction, but the camera
 * and the renderers are held by reference and pointer and read again in Record, so they must
 * outlive the pass.
 */
#include "engine/render/camera_pass.h"

#include "engine/render/batch/batch.h"
#include "engine/render/batch/draw_list.h"
#include "engine/render/camera.h"
#include "engine/render/clip_area.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"

namespace Engine {
namespace {

/// Just short of the far plane, in clip space.
constexpr float BackgroundDepth = 0.999999f;
constexpr float MinShadowGap = 0.01f;
/// A caster smaller than this keeps its shadow closer, or the two would come apart.
constexpr float FullShadowSize = 1.6f;

/// Where a rectangle of an object's plane falls on the target, in pixels from its bottom left.
Rect OnTarget(const View& view, Vec2 targetSize, const Object& space, const Rect& rect) {
    const Mat4 toClip = view.worldToClip * space.transform.LocalToWorld();
    // Starts inside out, so that the first corner sets both ends.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec4 clip = toClip * Vec4(corner, 0, 1);
        // Clip space runs from -1 to 1: an x of 0.5 becomes 0.75, which is pixel 600 on a target
        // 800 wide.
        const Vec2 pixels = (Vec2(clip) / clip.w + 1.f) / 2.f * targetSize;
        bounds = {glm::min(bounds.min, pixels), glm::max(bounds.max, pixels)};
    }
    return bounds;
}

}  // namespace

CameraPass::CameraPass(const Camera& camera, std::span<const Drawable> drawables, const ShadowSettings* shadows)
    : camera(camera), shadows(shadows), view(camera.GetView()) {
    for (const Drawable& drawable : drawables)
        if (drawable.renderer->IsActiveAndEnabled() && camera.DrawsLayer(drawable.renderer->object.Layer()))
            Log::Guarded([&] { Consider(drawable); });
    // Lower orders come first and, within an order, the farthest, as the depth is negated. Being
    // stable, it leaves ties in the order they were given.
    std::ranges::stable_sort(items, {}, [](const Item& item) { return std::pair(item.order, -item.depth); });
}

void CameraPass::Consider(const Drawable& drawable) {
    const Renderer& renderer = *drawable.renderer;
    const Bounds bounds = renderer.WorldBounds();
    const float depth = view.DepthOf(bounds.Center());
    // A NaN has no place in an ordering and would upset the sort.
    if (!std::isfinite(depth)) return;
    const int order = renderer.IsSolid() ? 0 : renderer.sortingOrder;

    if (shadows && renderer.castShadows && depth <= shadows->distance) {
        // The box's extent along the view direction puts the shadow behind its caster. A flat box
        // seen face on has none, and is raised to the minimum gap.
        const float behind = Clamp(glm::dot(bounds.Extents(), glm::abs(view.forward)), MinShadowGap, shadows->reach);
        // A caster 0.8 across gets half the offset.
        const Vec2 offset =
            shadows->offset * std::min(std::max(bounds.Size().x, bounds.Size().y) / FullShadowSize, 1.f);
        const Vec3 shift = view.right * offset.x + view.up * offset.y + view.forward * behind;
        // Tested apart from the caster, since a shadow can be in view when its caster is not. The
        // box grows by the softness on each side.
        if (view.Sees(Bounds::Around(bounds.Center() + shift, bounds.Size() + 2 * shadows->softness)))
            items.push_back({drawable, order, depth + behind, true, shift});
    }
    if (view.Sees(bounds)) items.push_back({drawable, order, depth});
}

int CameraPass::RendererCount() const {
    return int(std::ranges::count(items, false, &Item::isShadow));
}

void CameraPass::RecordBackground(DrawList& list) const {
    const Fill& fill = camera.background;
    // Only a gradient needs a quad; a fill of one colour adds nothing to the list.
    if (fill.top == fill.bottom) return;
    const auto corner = [&](float x, float y) {
        return DrawVertex{.position = {x, y, BackgroundDepth, 1}, .color = PackColor(fill.At(y))};
    };
    const std::array corners{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
    list.Add({Shader::Flat, Layering::Solid}, corners, DrawList::QuadIndices);
}

void CameraPass::Record(DrawList& list) const {
    RecordBackground(list);
    Batch batch(list, view.worldToClip, camera.PixelSize(), true);
    for (const Item& item : items) {
        Mat4 placement = item.renderer->transform.LocalToWorld();
        // The shift is in world space, so it goes straight into the translation column, where the
        // object's rotation and scale cannot turn or stretch it.
        placement[3] += Vec4(item.shift, 0);
        batch.Reset();
        batch.SetTransform(placement);
        batch.SetTint((item.isShadow ? shadows->color : Color::White) * Color::White.WithAlpha(item.opacity));
        if (const ClipArea* area = item.renderer->object.Get<ClipArea>(); area && area->space)
            batch.SetClip(OnTarget(view, camera.PixelSize(), *area->space, area->rect));
        Log::Guarded(
            [&] { item.isShadow ? item.renderer->DrawShadow(batch, view) : item.renderer->Draw(batch, view); });
    }
}

}  // namespace Engine
