#pragma once

#include <span>

#include "engine/ui/canvas/ui_system.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace Engine {

/// The world service that turns the finger into the notices of `PointerHandler`.
class PointerRouter : public Tracked {
public:
    using Notice = void (PointerHandler::*)(const Pointer&);

    PointerRouter();

    /// In the frame that the finger lands or lifts, the answer for its point is the one from before any handler ran:
    /// the touch that closes a popup must not also reach the playfield.
    bool IsOverUi(Vec2 screenPoint) const;

    static bool Stops(const UiNode& node, Vec2 screenPoint);
    /// The frontmost of `nodes` that stops a finger, or null.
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
