/*
 * Turns the state of one finger into handler notices and decides which UI object a screen point
 * belongs to. The hit test walks the nodes from front to back and tells a stop by a node's own
 * area from one by its widened touch rectangle. A touch runs as a press, moves and a lift, which
 * share the touched, pressed and dragged references. The press and the lift store their raycast's
 * answer before they call handlers, since a handler may change what lies under the finger.
 */
#include "engine/ui/pointer/pointer_router.h"

#include <cmath>

#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/controls/control.h"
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
    // The stored answer is this frame's only once `Route` has run in it; until then it is that of
    // the last press or lift.
    if ((finger.wentDown || finger.wentUp) && screenPoint == finger.position) return wasOverUi;
    return UiPointer::Raycast(screenPoint) != nullptr;
}

namespace {

/// How a node stops a finger at a point: not at all, by its own rectangle or art, or only by the part of its touch
/// rectangle that lies past them, in which case `distance` is how far the point lies from its own rectangle.
struct Reach {
    bool stops = false;
    float distance = 0;
};

// The first enabled handler in component order: where an object has several, this one's padding
// sets the touch rectangle.
const PointerHandler* HandlerOf(const UiNode& node) {
    for (const Component* component : node.rect->object.Components())
        if (const auto* handler = dynamic_cast<const PointerHandler*>(component); handler && handler->Enabled())
            return handler;
    return nullptr;
}

// For a rectangle from (0, 0) to (10, 10), the point (13, 14) lies (3, 4) outside, so 5 away. A
// point inside gives 0.
float DistanceOutside(const Rect& rect, Vec2 point) {
    const Vec2 outside = glm::max(glm::max(rect.min - point, point - rect.max), Vec2());
    return glm::length(outside);
}

Reach ReachOf(const UiNode& node, Vec2 screenPoint) {
    if (!node.canvasesRaycast || !node.groupsBlockRaycasts || !node.clip.Contains(screenPoint)) return {};
    const Vec2 local = node.rect->ScreenToLocal(screenPoint);
    const auto covers = [&](const Rect& area) {
        return area.Size().x > 0 && area.Size().y > 0 && area.Contains(local);
    };
    const Rect area = node.rect->LocalRect();
    // Only remembered, not returned at once, since a later component may still stop the finger by
    // the node's own rectangle, which counts for more.
    bool byTouch = false;
    for (const Component* component : node.rect->object.Components()) {
        if (!component->Enabled()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component)) {
            if (graphic->raycastTarget && covers(area) && graphic->Stops(screenPoint)) return {true};
        } else if (const auto* handler = dynamic_cast<const PointerHandler*>(component)) {
            // A refusal rules out this handler alone; a graphic on the same object can still stop
            // the finger.
            if (handler->hitFilter && !handler->hitFilter(screenPoint)) continue;
            if (covers(area)) return {true};
            byTouch = byTouch || covers(PointerRouter::TouchArea(node));
        }
    }
    if (!byTouch) return {};
    // Measured in screen pixels, so that distances compare between canvases of different scales.
    return {true, DistanceOutside(node.rect->ScreenRect(), screenPoint)};
}

}  // namespace

Rect PointerRouter::TouchArea(const UiNode& node) {
    const Rect area = node.rect->LocalRect();
    const PointerHandler* handler = HandlerOf(node);
    if (!handler) return area;
    Rect touch = handler->hitPadding.Grow(area);
    const float smallest = Use<PointerRouter>().smallestTouch;
    // A canvas in the world has its author's scale, which says nothing of what a finger covers.
    if (smallest <= 0 || node.root->Mode() == CanvasMode::World || !node.rect->object.Get<Control>()) return touch;
    // The screen size of one local unit, which turns pixels into local units below. A node scaled
    // to nothing has no such measure and would divide by zero, so it keeps its padded rectangle.
    const Vec2 unit = node.rect->LocalToScreen(Rect{{}, {1, 1}}).Size();
    if (!(unit.x > 0 && unit.y > 0)) return touch;
    // With a smallest touch of 80, a scale factor of 2 and 2 pixels to the unit, each side needs
    // 160 / 2 = 80 units; one of 50 falls short by 30 and grows by 15 at both ends. A side that is
    // long enough gets 0, so nothing shrinks.
    const Vec2 shortfall = glm::max(Vec2(smallest * node.root->ScaleFactor()) / unit - touch.Size(), Vec2());
    return {touch.min - shortfall / 2.f, touch.max + shortfall / 2.f};
}

bool PointerRouter::Stops(const UiNode& node, Vec2 screenPoint) {
    return ReachOf(node, screenPoint).stops;
}

Object* PointerRouter::Hit(std::span<const UiNode> nodes, Vec2 screenPoint) {
    const UiNode* nearest = nullptr;
    float nearestDistance = INFINITY;
    // The nodes come back to front, so the walk goes in reverse. A touch rectangle only becomes a
    // candidate; the first node that stops the finger by its own area ends the walk, and what lies
    // behind it has no say.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        const Reach reach = ReachOf(*node, screenPoint);
        if (!reach.stops) continue;
        if (reach.distance > 0) {
            // Strictly less, so of two equally near the one in front stays.
            if (reach.distance < nearestDistance) {
                nearest = &*node;
                nearestDistance = reach.distance;
            }
            continue;
        }
        Object& hit = node->rect->object;
        if (!nearest) return &hit;
        // The art of a control beside it takes the finger before a touch rectangle that reaches over it.
        const Object* control = Receiver(&hit);
        const auto* own = control ? control->Get<RectTransform>() : nullptr;
        const bool isControl = own && control->Get<Control>();
        const Rect reached = nearest->rect->LocalToScreen(TouchArea(*nearest));
        const Rect holder = isControl ? own->ScreenRect() : Rect();
        // Say a small button's touch rectangle spans 100 to 180 across. A neighbour from 170 to
        // 250 doesn't hold it and takes a finger at 175 itself; a backdrop from 0 to 1000 that
        // holds it in height too leaves the finger to the button.
        const bool holds = isControl && glm::all(glm::lessThanEqual(holder.min, reached.min)) &&
                           glm::all(glm::greaterThanEqual(holder.max, reached.max));
        return isControl && !holds ? &hit : &nearest->rect->object;
    }
    return nearest ? &nearest->rect->object : nullptr;
}

Object* PointerRouter::Receiver(Object* hit) {
    while (hit && HandlersOn(*hit).empty()) hit = hit->Parent();
    return hit;
}

void PointerRouter::Send(Object& target, Notice notice, const Pointer& pointer) {
    // The list is complete before the first call, so a handler that an earlier one disables still
    // gets this notice.
    for (PointerHandler* handler : HandlersOn(target)) Log::Guarded([&] { (handler->*notice)(pointer); });
}

void PointerRouter::Route() {
    const Finger& finger = Input::GetFinger();
    const Pointer pointer{finger.position, finger.delta, finger.startPosition};
    // The landing frame is a press and nothing else; movement counts from the next frame on.
    if (finger.wentDown)
        Press(pointer);
    else if (finger.isDown)
        Move(pointer);
    else if (finger.wentUp)
        Lift(pointer, finger.cancelled);
}

void PointerRouter::Press(const Pointer& pointer) {
    // Both are kept: the press goes to the nearest object with handlers, while the search for a
    // drag starts again from the object that was hit.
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
        // A handler that goes inactive loses the drag for good. `hasDragged` stays set, so no
        // other handler takes over and the lift makes no click.
        if (dragged && !dragged->IsActiveAndEnabled()) dragged = nullptr;
        if (dragged) dragged->OnDrag(pointer);
        return;
    }
    const Vec2 movement = pointer.position - pointer.pressPosition;
    // On a screen 1000 pixels high the finger must get 12 pixels from where it landed.
    if (glm::length(movement) < DragThreshold * Screen::Size().y) return;
    // If no handler takes the movement, nothing changes: they are asked again in the next frame,
    // and the lift can still click.
    for (Object* above = touched; above; above = above->Parent())
        for (PointerHandler* handler : HandlersOn(*above))
            if (handler->TakesDrag(movement)) return BeginDrag(*handler, pointer);
}

void PointerRouter::BeginDrag(PointerHandler& handler, const Pointer& pointer) {
    hasDragged = true;
    dragged = handler;
    // Cleared before the up is sent, so that the lift sends neither a second up nor a click. When
    // the drag is on the pressed object itself, the press stays and gets its up at the lift.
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
        // Settled before the up is sent, as its handlers may move or hide things. Comparing
        // receivers lets a finger that slid from a button's label to its icon still click.
        const bool clicks = !cancelled && !hasDragged && Receiver(under) == target;
        Send(*target, &PointerHandler::OnPointerUp, pointer);
        if (clicks) Send(*target, &PointerHandler::OnPointerClick, pointer);
    }
    PointerHandler* handler = std::exchange(dragged, nullptr);
    // A cancelled touch ends its drag as well; it loses only the click.
    if (handler && handler->IsActiveAndEnabled()) handler->OnEndDrag(pointer);
}

}  // namespace Engine
