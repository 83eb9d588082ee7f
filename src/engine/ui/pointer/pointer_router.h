#pragma once

#include <span>

#include "engine/ui/canvas/ui_system.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace Engine {

/// The world service that turns the finger into the notices of `PointerHandler`.
class PointerRouter : public Tracked {
public:
    using Notice = void (PointerHandler::*)(const Pointer&);

    /// The least that each side of a control's touch rectangle measures, in the units of the canvas that it is on: a
    /// control whose art is smaller takes touches around it too. 0 leaves every control to its own rectangle.
    float smallestTouch = 0;

    PointerRouter();

    /// In the frame that the finger lands or lifts, the answer for its point is the one from before any handler ran:
    /// the touch that closes a popup must not also reach the playfield.
    bool IsOverUi(Vec2 screenPoint) const;

    /// In the node's local units: its rectangle, widened by the padding of a handler on it and, for a control, to
    /// the smallest touch. A node with no handler has its own rectangle.
    static Rect TouchArea(const UiNode& node);
    static bool Stops(const UiNode& node, Vec2 screenPoint);
    /// What stops a finger at the point. Where the touch rectangle of a control reaches past its art, the art of
    /// another control beside it takes the finger first, and of two such rectangles the one whose art lies nearer;
    /// a control whose rectangle holds the other's touch rectangle whole, as a backdrop, leaves it that. Otherwise
    /// the frontmost. Null when nothing stops it.
    static Object* Hit(std::span<const UiNode> nodes, Vec2 screenPoint);
    /// The nearest object with an enabled handler, from `hit` upwards. Null gives null.
    static Object* Receiver(Object* hit);
    static void Send(Object& target, Notice notice, const Pointer& pointer);

private:
    void Route();
    void Press(const Pointer& pointer);
    void Move(const Pointer& pointer);
    void BeginDrag(PointerHandler& handler, const Pointer& pointer);
    void Lift(const Pointer& pointer, bool cancelled);

    Ref<Object> touched;
    Ref<Object> pressed;
    Ref<PointerHandler> dragged;
    bool hasDragged = false;
    bool wasOverUi = false;
};

}  // namespace Engine
