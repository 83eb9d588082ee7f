#include "engine/ui/pointer/pointer_router.h"

#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/pointer/ui_pointer.h"

namespace Engine {
namespace {

/// How far the finger moves before it drags, as a share of the screen's height.
constexpr float DragThreshold = 0.012f;

std::vector<PointerHandler*> HandlersOn(const Object& object) {
    std::vector<PointerHandler*> handlers = object.GetAll<PointerHandler>();
    std::erase_if(handlers, [](const PointerHandler* handler) { return !handler->IsActiveAndEnabled(); });
    return handlers;
}

}  // namespace

PointerRouter::PointerRouter() {
    World::Current().Schedule(Phase::UiInput, *this, [this] { Route(); });
    Use<Gestures>().isOverUi = [this](Vec2 screenPoint) { return IsOverUi(screenPoint); };
}

bool PointerRouter::IsOverUi(Vec2 screenPoint) const {
    const Finger& finger = Input::GetFinger();
    if ((finger.wentDown || finger.wentUp) && screenPoint == finger.position) return wasOverUi;
    return UiPointer::Raycast(screenPoint) != nullptr;
}

bool PointerRouter::Stops(const UiNode& node, Vec2 screenPoint) {
    if (!node.canvasesRaycast || !node.groupsBlockRaycasts || !node.clip.Contains(screenPoint)) return false;
    const auto covers = [&](const Rect& area) {
        return area.Size().x > 0 && area.Size().y > 0 && area.Contains(node.rect->ScreenToLocal(screenPoint));
    };
    const Rect area = node.rect->LocalRect();
    for (const Component* component : node.rect->object.Components()) {
        if (!component->Enabled()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component)) {
            if (graphic->raycastTarget && covers(area) && graphic->Stops(screenPoint)) return true;
        } else if (const auto* handler = dynamic_cast<const PointerHandler*>(component)) {
            if (covers(handler->hitPadding.Grow(area)) && (!handler->hitFilter || handler->hitFilter(screenPoint)))
                return true;
        }
    }
    return false;
}

Object* PointerRouter::Hit(std::span<const UiNode> nodes, Vec2 screenPoint) {
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
        if (Stops(*node, screenPoint)) return &node->rect->object;
    return nullptr;
}

Object* PointerRouter::Receiver(Object* hit) {
    while (hit && HandlersOn(*hit).empty()) hit = hit->Parent();
    return hit;
}

void PointerRouter::Send(Object& target, Notice notice, const Pointer& pointer) {
    for (PointerHandler* handler : HandlersOn(target)) Log::Guarded([&] { (handler->*notice)(pointer); });
}

void PointerRouter::Route() {
    const Finger& finger = Input::GetFinger();
    const Pointer pointer{finger.position, finger.delta, finger.startPosition};
    if (finger.wentDown)
        Press(pointer);
    else if (finger.isDown)
        Move(pointer);
    else if (finger.wentUp)
        Lift(pointer, finger.cancelled);
}

void PointerRouter::Press(const Pointer& pointer) {
    touched = UiPointer::Raycast(pointer.position);
    pressed = Receiver(touched);
    wasOverUi = touched != nullptr;
    hasDragged = false;
    for (Object* above = touched; above; above = above->Parent())
        for (PointerHandler* handler : HandlersOn(*above)) handler->OnTouchedWithin();
    if (pressed) Send(*pressed, &PointerHandler::OnPointerDown, pointer);
}

void PointerRouter::Move(const Pointer& pointer) {
    if (hasDragged) {
        if (dragged && !dragged->IsActiveAndEnabled()) dragged = nullptr;
        if (dragged) dragged->OnDrag(pointer);
        return;
    }
    const Vec2 movement = pointer.position - pointer.pressPosition;
    if (glm::length(movement) < DragThreshold * Screen::Size().y) return;
    for (Object* above = touched; above; above = above->Parent())
        for (PointerHandler* handler : HandlersOn(*above))
            if (handler->TakesDrag(movement)) return BeginDrag(*handler, pointer);
}

void PointerRouter::BeginDrag(PointerHandler& handler, const Pointer& pointer) {
    hasDragged = true;
    dragged = handler;
    if (pressed && pressed != &handler.object)
        Send(*std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp, pointer);
    handler.OnBeginDrag(pointer);
    handler.OnDrag(pointer);
}

void PointerRouter::Lift(const Pointer& pointer, bool cancelled) {
    Object* under = UiPointer::Raycast(pointer.position);
    wasOverUi = under != nullptr;
    touched = nullptr;
    if (Object* target = std::exchange(pressed, nullptr)) {
        const bool clicks = !cancelled && !hasDragged && Receiver(under) == target;
        Send(*target, &PointerHandler::OnPointerUp, pointer);
        if (clicks) Send(*target, &PointerHandler::OnPointerClick, pointer);
    }
    PointerHandler* handler = std::exchange(dragged, nullptr);
    if (handler && handler->IsActiveAndEnabled()) handler->OnEndDrag(pointer);
}

}  // namespace Engine
