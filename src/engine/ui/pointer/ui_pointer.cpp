/*
 * Answers what lies under a screen point by handing freshly collected nodes to the router's hit
 * rules, and sends notices from code. Those go past the hit test and the router's press and drag
 * state, so a sent down brings no up or click after it.
 */
#include "engine/ui/pointer/ui_pointer.h"

#include "engine/input/input.h"
#include "engine/ui/pointer/pointer_router.h"

namespace Engine::UiPointer {
namespace {

void SendAtCenter(Object& target, PointerRouter::Notice notice) {
    const auto* rect = target.Get<RectTransform>();
    if (!rect) return;
    const Vec2 center = rect->ScreenRect().Center();
    PointerRouter::Send(target, notice, {.position = center, .pressPosition = center});
}

}  // namespace

Object* Raycast(Vec2 screenPoint) {
    return PointerRouter::Hit(Use<UiSystem>().Collect(), screenPoint);
}

std::vector<Object*> RaycastAll(Vec2 screenPoint) {
    std::vector<Object*> hits;
    // Tests each node by itself, without weighing touch rectangles against art, so the first entry
    // may differ from what `Raycast` returns.
    for (const UiNode& node : Use<UiSystem>().Collect())
        if (PointerRouter::Stops(node, screenPoint)) hits.push_back(&node.rect->object);
    std::ranges::reverse(hits);
    return hits;
}

Object* HandlerAt(Vec2 screenPoint) {
    return PointerRouter::Receiver(Raycast(screenPoint));
}

void SendDown(Object& target) {
    SendAtCenter(target, &PointerHandler::OnPointerDown);
}

void SendUp(Object& target) {
    SendAtCenter(target, &PointerHandler::OnPointerUp);
}

void SendClick(Object& target) {
    SendAtCenter(target, &PointerHandler::OnPointerClick);
}

}  // namespace Engine::UiPointer
