#pragma once

#include <functional>

#include "engine/ui/canvas/rect_transform.h"

namespace Engine {

/// The finger, in screen pixels.
struct Pointer {
    Vec2 position;
    /// Since the last notice.
    Vec2 delta;
    Vec2 pressPosition;
};

/// Base of whatever answers the finger. Its rectangle is its hit area, with or without a graphic.
///
/// A press goes to the handlers of the nearest object at or above the one that was hit. Once the finger has moved
/// far enough, the nearest handler that takes that drag gets it; if that is on another object, the press ends with
/// an up and no click.
class PointerHandler : public UiComponent {
public:
    /// Widens the hit area, for a small control.
    Insets hitPadding;
    /// Given a screen point inside the hit area; false lets the finger through.
    std::function<bool(Vec2)> hitFilter;

    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    /// After the up, if the finger is still on the object.
    virtual void OnPointerClick(const Pointer&) {}

    /// The finger landed on this object or on one under it, whoever gets the press.
    virtual void OnTouchedWithin() {}
    /// `movement` is the finger's since the press.
    virtual bool TakesDrag(Vec2 /*movement*/) const { return false; }
    virtual void OnBeginDrag(const Pointer&) {}
    /// In every frame of the drag, moved or not.
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
};

/// The finger's notices as events, for what is not a button: a backdrop, a text with links.
class PointerEvents : public PointerHandler {
public:
    Event<const Pointer&> down;
    Event<const Pointer&> up;
    Event<const Pointer&> clicked;

    void OnPointerDown(const Pointer& pointer) override { down.Raise(pointer); }
    void OnPointerUp(const Pointer& pointer) override { up.Raise(pointer); }
    void OnPointerClick(const Pointer& pointer) override { clicked.Raise(pointer); }
};

}  // namespace Engine
