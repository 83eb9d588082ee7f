#pragma once

#include "engine/ui/canvas/rect_transform.h"

namespace Engine {

class Camera;
class Renderer;

enum class CanvasMode {
    /// Covers the screen, over the whole world. Its world units are screen pixels.
    Overlay,
    /// Covers the screen from a plane in front of a camera, so that what is nearer hides it.
    CameraPlane,
    /// Lies wherever its object does; the size and the scale are its author's.
    World,
};

/// How canvas units become pixels on a screen that is not of the reference shape.
struct CanvasScaler {
    enum class Fit {
        /// The canvas is at least the reference size both ways.
        Expand,
        /// At most the reference size both ways.
        Shrink,
        /// Keeps the reference width at `match` 0 and the height at 1.
        Match,
    };

    Vec2 reference{1080, 1920};
    Fit fit = Fit::Expand;
    float match = 0;

    float PixelsPerUnit(Vec2 screenSize) const;
};

/// Draws the UI objects under it in tree order, and lets the finger hit them. Disabling it hides them and leaves them
/// running. A canvas under another is an ordinary rectangle that can be switched off or sorted on its own.
class Canvas : public UiComponent {
public:
    /// Higher is in front; the layer counts first.
    int sortingLayer = 0;
    int sortingOrder = 0;
    /// A nested canvas is sorted by its own layer and order, and escapes clipping, only while this is set.
    bool overrideSorting = false;
    /// Off, the finger passes through all that is under this canvas.
    bool raycasts = true;
    /// For the modes other than overlay. Null means the main camera.
    Ref<Camera> camera;
    float planeDistance = 10;

    explicit Canvas(int sortingOrder = 0, CanvasMode mode = CanvasMode::Overlay);

    /// The outermost canvas over `object`, or null.
    static Canvas* RootOf(const Object& object);
    bool IsRoot() const;

    /// These matter only on a root canvas.
    CanvasMode Mode() const { return mode; }
    const CanvasScaler& Scaler() const { return scaler; }
    void SetScaler(const CanvasScaler& scaler);
    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;

    /// Lifts a nested canvas out of its place in the tree's order.
    void OverrideSorting(int order);

    /// The camera that shows it; null for an overlay.
    Camera* Viewer() const;
    /// Between the screen and the world positions of the objects under this canvas.
    Vec2 ToScreen(Vec3 position) const;
    Vec3 FromScreen(Vec2 screenPoint) const;
    /// The position under this canvas that covers a point of the 3D scene as the main camera sees it.
    Vec3 FromScene(Vec3 scenePoint) const;

private:
    friend class UiSystem;

    void Awake() override;
    void OnEnable() override { TakePlace(); }
    void OnParentChanged() override { TakePlace(); }
    void OnReparented(Keep) override { TakePlace(); }

    void TakePlace();
    void Refresh();
    void FitScreen();

    CanvasMode mode;
    CanvasScaler scaler;
    bool fitsScreen = false;
    Ref<Renderer> renderer;
};

}  // namespace Engine
