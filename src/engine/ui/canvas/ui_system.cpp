/*
 * Flattens the UI trees under root canvases into nodes and paints them from back to front.
 * `CollectUnder` walks a tree depth first, while `Inherit` folds alpha, clip, sorter and raycast
 * flags into a node that is copied for each branch; a stable sort then orders the nodes by canvas.
 * For the overlay, `PlanOverlay` stores the list and looks for a node that covers the screen, and
 * `DrawOverlay` paints from that node on and drops the list. `Draw` handles a single root and does
 * not settle first, so it shows rectangles as they stand.
 */
#include "engine/ui/canvas/ui_system.h"

#include "engine/platform/screen.h"
#include "engine/render/batch/batch.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_clip.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/pointer/pointer_router.h"

namespace Engine {
namespace {

/// How far, in canvas units, shadows and badges may reach beyond the scrolled item that they belong to.
constexpr float CullMargin = 400;

Rect WholeScreen() {
    return {{}, Screen::Size()};
}

// Rectangles that lie apart give a minimum beyond the maximum. Cutting further can only raise the
// one and lower the other, so what is under an empty clip stays hidden.
Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

/// The part of `content` that the scroll view over it shows, in the content's space.
std::optional<Rect> WindowOn(const RectTransform& content) {
    const auto* view = content.Parent() ? content.Parent()->object.Get<ScrollView>() : nullptr;
    // Only the view's own content is culled, and only at scale 1, because the window is carried
    // into its space by subtraction alone.
    if (!view || &view->content != &content || content.transform.LocalScale() != Vec3(1)) return std::nullopt;
    const Rect window = Insets(CullMargin).Grow(view->rect.LocalRect());
    // A view from -300 to 300 grows to -700 to 700. With the content at 1000, the window in its
    // space is -1700 to -300.
    const Vec2 origin = content.transform.LocalPosition();
    return Rect{window.min - origin, window.max - origin};
}

bool IsOutside(const RectTransform& item, const Rect& window) {
    const Vec2 origin = item.transform.LocalPosition();
    const Rect local = item.LocalRect();
    return !window.Overlaps({local.min + origin, local.max + origin});
}

/// Adds what the object's own components do to all under it. False if they hide it.
bool Inherit(const Object& object, UiNode& node) {
    // The canvas is handled before the clip: overriding the sorting resets the clip to the whole
    // screen, and a `RectClip` on the same object must still cut that.
    if (auto* canvas = object.Get<Canvas>()) {
        if (!canvas->Enabled()) return false;
        // Can only switch raycasts off: a canvas below one that has them off does not bring them
        // back.
        node.canvasesRaycast &= canvas->raycasts;
        if (canvas->overrideSorting) {
            node.sorter = canvas;
            node.clip = WholeScreen();
        }
    }
    if (const auto* group = EnabledOn<CanvasGroup>(object)) {
        // Under an inherited 0.5, a group of 0.8 gives 0.4, or 0.8 if it ignores its parents.
        node.alpha = (group->ignoreParentGroups ? 1 : node.alpha) * Clamp01(group->alpha);
        node.groupsBlockRaycasts = (group->ignoreParentGroups || node.groupsBlockRaycasts) && group->blocksRaycasts;
    }
    if (const auto* clip = EnabledOn<RectClip>(object))
        node.clip = node.VisiblePart(clip->padding.Shrink(clip->rect.LocalRect()));
    return true;
}

void CollectUnder(RectTransform& rect, UiNode node, std::vector<UiNode>& nodes) {
    const Vec3 scale = rect.transform.LocalScale();
    node.rect = &rect;
    // A flat scale or a disabled canvas drops the object together with all under it.
    if (scale.x == 0 || scale.y == 0 || !Inherit(rect.object, node)) return;
    // Added before its children, so that they paint over it.
    nodes.push_back(node);
    if (rect.object.Children().empty()) return;

    const std::optional<Rect> window = WindowOn(rect);
    for (const Object* child : rect.object.Children()) {
        auto* childRect = child->ActiveInTree() ? child->Get<RectTransform>() : nullptr;
        // A child outside the window is skipped with its whole subtree, hence the generous margin.
        // A child without a rectangle also ends the walk there.
        if (childRect && !(window && IsOutside(*childRect, *window))) CollectUnder(*childRect, node, nodes);
    }
}

void CollectCanvas(Canvas& root, std::vector<UiNode>& nodes) {
    CollectUnder(root.rect, {.root = &root, .sorter = &root, .clip = WholeScreen()}, nodes);
}

void DrawNode(const UiNode& node, Batch& batch) {
    for (const Component* component : node.rect->object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component);
        if (!graphic || !graphic->Enabled()) continue;
        const Color tint = graphic->color.WithAlpha(graphic->color.a * node.alpha);
        if (tint.a <= 0 || !node.Shows(graphic->Extent())) continue;
        batch.SetTransform(graphic->transform.LocalToWorld());
        batch.SetClip(node.clip == WholeScreen() ? std::nullopt : std::optional(node.clip));
        batch.SetTint(tint);
        batch.SetAdditive(graphic->additive);
        graphic->Draw(batch);
    }
}

bool HidesScreen(const UiNode& node, const Graphic& graphic) {
    // Any translucency, inherited alpha included, lets what lies behind show through.
    if (!graphic.Enabled() || graphic.additive || !graphic.IsOpaque() || graphic.color.a * node.alpha < 1) return false;
    // A turned rectangle leaves corners open that its bounds would cover.
    const Mat4 placement = graphic.transform.LocalToWorld();
    // These are the y of the local x axis and the x of the local y axis; both are 0 only when the
    // axes stay aligned with the world's.
    if (placement[0].y != 0 || placement[1].x != 0) return false;
    // The clip cuts an oversized graphic down to exactly the screen, while a narrower clip makes
    // the comparison fail.
    return node.VisiblePart(graphic.Extent()) == WholeScreen();
}

/// The last node that paints over the whole screen, and so hides all before it.
std::optional<std::size_t> LastCover(const std::vector<UiNode>& nodes) {
    // Runs backwards to meet the topmost cover first. Testing before the decrement lets the
    // unsigned index stop at 0 and copes with an empty list.
    for (std::size_t i = nodes.size(); i-- > 0;) {
        if (nodes[i].root->Mode() != CanvasMode::Overlay) continue;
        for (const Component* component : nodes[i].rect->object.Components())
            if (const auto* graphic = dynamic_cast<const Graphic*>(component);
                graphic && HidesScreen(nodes[i], *graphic))
                return i;
    }
    return std::nullopt;
}

auto SortKey(const UiNode& node) {
    // False sorts before true, so overlay nodes come last. The mode is the root's, but layer and
    // order may come from a nested canvas that overrides them.
    return std::tuple(node.root->Mode() == CanvasMode::Overlay, node.sorter->sortingLayer, node.sorter->sortingOrder);
}

}  // namespace

Rect UiNode::VisiblePart(const Rect& local) const {
    return Intersection(clip, rect->LocalToScreen(local));
}

bool UiNode::Shows(const Rect& local) const {
    const Vec2 size = VisiblePart(local).Size();
    return size.x > 0 && size.y > 0;
}

UiSystem::UiSystem() {
    Use<PointerRouter>();
    Use<Graphics>().overlayCovers.Subscribe(*this, &UiSystem::PlanOverlay);
    Use<Graphics>().overlay.Subscribe(*this, &UiSystem::DrawOverlay);
    World::Current().Schedule(Phase::Layout, *this, [this] { Settle(); });
}

void UiSystem::Add(Canvas& canvas) {
    // Forgets destroyed canvases here, so the list does not grow with each one ever made.
    std::erase_if(canvases, [](const Ref<Canvas>& known) { return !known; });
    canvases.push_back(canvas);
}

void UiSystem::Settle() {
    // By index, because whoever hears of a resize may make a canvas.
    for (std::size_t i = 0; i < canvases.size(); ++i)
        if (canvases[i]) canvases[i]->Refresh();
    // Runs after the canvases are refreshed, since a changed size marks layouts dirty.
    FlushLayout();
}

std::vector<UiNode> UiSystem::Collect() {
    Settle();
    std::vector<UiNode> nodes;
    for (Canvas* canvas : canvases) {
        // Nested canvases are reached through their root; taking them here too would list their
        // nodes twice.
        if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsRoot()) continue;
        if (canvas->Mode() != CanvasMode::Overlay && !canvas->Viewer()) continue;
        CollectCanvas(*canvas, nodes);
    }
    // Stable, so nodes with equal keys keep the order of the tree, parents before children.
    std::ranges::stable_sort(nodes, {}, SortKey);
    return nodes;
}

void UiSystem::Draw(Canvas& root, Batch& batch) {
    std::vector<UiNode> nodes;
    CollectCanvas(root, nodes);
    std::ranges::stable_sort(nodes, {}, SortKey);
    for (const UiNode& node : nodes) DrawNode(node, batch);
}

void UiSystem::PlanOverlay(bool& covers) {
    planned = Collect();
    const std::optional<std::size_t> cover = LastCover(planned);
    // Without a cover, drawing starts at the first node. With one at 25 of 40 nodes, only 25 to 39
    // are painted.
    firstShown = cover.value_or(0);
    covers = cover.has_value();
    isPlanned = true;
}

void UiSystem::DrawOverlay(Batch& batch) {
    // The plan is made in the same frame; without one, as when the overlay is raised alone, it is made here.
    if (bool covers = false; !isPlanned) PlanOverlay(covers);
    // The list also holds nodes of other canvas modes, which this pass must leave out.
    for (std::size_t i = firstShown; i < planned.size(); ++i)
        if (planned[i].root->Mode() == CanvasMode::Overlay) DrawNode(planned[i], batch);
    // The nodes hold plain pointers into the tree, so they are not kept beyond this draw.
    planned.clear();
    isPlanned = false;
    batch.Reset();
}

}  // namespace Engine
