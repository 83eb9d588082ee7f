/*
 * Places canvases and converts between screen, canvas and scene positions. A root canvas that is
 * not in world mode is fitted to the screen: `TakePlace` decides this at construction, on enabling
 * and when parents change, and `FitScreen` then sizes the rectangle and poses the transform.
 * Nested canvases take their camera and scale from the outermost one.
 */
#include "engine/ui/canvas/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/ui_system.h"

namespace Engine {
namespace {

/// Shows a canvas that lies in the scene, in its turn among the other renderers.
class CanvasRenderer : public Renderer {
public:
    explicit CanvasRenderer(Canvas& canvas) : canvas(canvas) {}

    Bounds LocalBounds() const override {
        // The renderer may outlive its canvas, hence the empty area.
        const Rect area = canvas ? canvas->rect.LocalRect() : Rect{};
        return {{area.min, 0}, {area.max, 0}};
    }

private:
    void Draw(Batch& batch, const View&) const override {
        if (canvas && canvas->IsRoot() && canvas->Viewer()) UiSystem::Draw(*canvas, batch);
    }

    Ref<Canvas> canvas;
};

/// Leaves alone a transform that is already there, so that all under it stays cached.
void Pose(Transform& transform, Vec3 position, Quat rotation, float scale) {
    if (transform.WorldScale() != Vec3(scale)) transform.SetWorldScale(Vec3(scale));
    if (transform.Rotation() != rotation) transform.SetRotation(rotation);
    if (transform.Position() != position) transform.SetPosition(position);
}

}  // namespace

float CanvasScaler::PixelsPerUnit(Vec2 screenSize) const {
    // A screen of 1080 by 2400 against 1080 by 1920 has ratios 1 and 1.25. Expand takes 1, for a
    // canvas of 1080 by 2400; Shrink takes 1.25, for 864 by 1920.
    const Vec2 ratio = screenSize / reference;
    if (fit == Fit::Expand) return std::min(ratio.x, ratio.y);
    if (fit == Fit::Shrink) return std::max(ratio.x, ratio.y);
    // A geometric blend: `match` 0.5 gives about 1.118 for those ratios.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

Canvas::Canvas(int sortingOrder, CanvasMode mode) : sortingOrder(sortingOrder), mode(mode) {
    if (mode != CanvasMode::Overlay) renderer = object.Add<CanvasRenderer>(*this);
    // At once, so that a template can already measure what it builds.
    TakePlace();
}

Canvas* Canvas::RootOf(const Object& object) {
    Canvas* outermost = nullptr;
    // Goes on to the top, past any nearer canvas.
    for (const Object* above = &object; above; above = above->Parent())
        if (auto* canvas = above->Get<Canvas>()) outermost = canvas;
    return outermost;
}

bool Canvas::IsRoot() const {
    return !object.Parent() || !object.Parent()->GetInParents<Canvas>();
}

void Canvas::SetScaler(const CanvasScaler& newScaler) {
    scaler = newScaler;
    Refresh();
}

float Canvas::ScaleFactor() const {
    return RootOf(object)->scaler.PixelsPerUnit(Screen::Size());
}

void Canvas::OverrideSorting(int order) {
    overrideSorting = true;
    sortingOrder = order;
}

Camera* Canvas::Viewer() const {
    const Canvas& root = IsRoot() ? *this : *RootOf(object);
    if (root.mode == CanvasMode::Overlay) return nullptr;
    return root.camera ? root.camera.Get() : Camera::Main();
}

Vec2 Canvas::ToScreen(Vec3 position) const {
    const Camera* viewer = Viewer();
    return viewer ? viewer->WorldToScreenPoint(position) : position;
}

Vec3 Canvas::FromScreen(Vec2 screenPoint) const {
    const Camera* viewer = Viewer();
    if (!viewer) return {screenPoint, 0};
    const Ray ray = viewer->ScreenPointToRay(screenPoint);
    const Vec3 normal = transform.Forward();
    const float approach = glm::dot(ray.direction, normal);
    // Meets the canvas's plane: 10 units off along the normal, with an approach of 0.5, is 20
    // along the ray. A ray parallel to the plane never meets it, so its origin is used.
    return ray.At(approach == 0 ? 0 : glm::dot(transform.Position() - ray.origin, normal) / approach);
}

Vec3 Canvas::FromScene(Vec3 scenePoint) const {
    const Camera* main = Camera::Main();
    return FromScreen(main ? main->WorldToScreenPoint(scenePoint) : scenePoint);
}

void Canvas::Awake() {
    Use<UiSystem>().Add(*this);
}

void Canvas::TakePlace() {
    // The old state is kept so that the place is reset only on a change.
    const bool fitted = std::exchange(fitsScreen, mode != CanvasMode::World && IsRoot());
    if (fitsScreen && !fitted) rect.SetPlace(Place::Center());
    if (fitted && !fitsScreen) {
        // The scale for the screen would be wrong inside a parent, so the canvas now simply fills
        // it.
        transform.SetLocalScale(1);
        rect.SetPlace(Place::Fill());
    }
    Refresh();
}

void Canvas::Refresh() {
    if (renderer) renderer->sortingOrder = sortingOrder;
    if (fitsScreen) FitScreen();
}

void Canvas::FitScreen() {
    const Vec2 screen = Screen::Size();
    const float scale = scaler.PixelsPerUnit(screen);
    // At 2160 by 3840 the default scaler gives 2, so the size is 1080 by 1920 units.
    rect.SetSize(screen / scale);
    if (const Camera* viewer = mode == CanvasMode::Overlay ? nullptr : Viewer()) {
        const Transform& eye = viewer->transform;
        // The scale makes the rectangle as tall as the view at that distance: 12 world units over
        // 1920 canvas units is 0.00625.
        Pose(transform, eye.Position() + eye.Forward() * planeDistance, eye.Rotation(),
             viewer->SizeAt(planeDistance).y / rect.Height());
    } else {
        // Centred in pixels. A camera-plane canvas that finds no camera ends up here too.
        Pose(transform, {screen / 2.f, 0}, Quat(), scale);
    }
}

}  // namespace Engine
