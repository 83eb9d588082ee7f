/*
 * Turns anchors, pivot and offsets into a size and a local position, and carries changes of the
 * rectangle down to child rectangles. The setters build a whole `Place` and hand it to `Apply`,
 * which writes the transform, re-applies the children and marks the layout before it raises
 * `resized`. Other code may move the transform directly, so the stored position counts only while
 * the transform stands where `Apply` put it. A child measures against its parent's current
 * rectangle, so `FindParent` has to run before `Apply`.
 */
#include "engine/ui/canvas/rect_transform.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

RectTransform::RectTransform() {
    FindParent();
    Apply({.position = Vec2(transform.LocalPosition())});
    // Children that had rectangles before this one existed now adopt it as parent. The list is
    // copied because applying a child can raise `resized`, whose listeners may change the
    // children.
    for (Object* child : std::vector(object.Children())) {
        if (auto* childRect = child->Get<RectTransform>()) {
            childRect->parent = this;
            childRect->Apply(childRect->GetPlace());
        }
    }
}

Place RectTransform::GetPlace() const {
    Place current = place;
    current.position = AnchoredPosition();
    return current;
}

void RectTransform::SetPlace(const Place& newPlace) {
    Apply(newPlace);
}

Vec2 RectTransform::AnchoredPosition() const {
    // The transform has the last word. While nobody has moved it, the stored value is free of rounding.
    const Vec2 local = transform.LocalPosition();
    // With the anchor point at y 500 and a stored position of -120, `Apply` puts the object at
    // 380. If something then moves it to 300, this gives 300 - 500 = -200.
    return local == appliedPosition ? place.position : local - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Place changed = place;
    changed.position = position;
    Apply(changed);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    Place changed = GetPlace();
    changed.sizeDelta = sizeDelta;
    Apply(changed);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Apply({min, max, place.pivot, AnchoredPosition(), place.sizeDelta});
}

void RectTransform::SetSize(Vec2 newSize) {
    // Solves the size formula of `Apply` for `sizeDelta`: stretched over a parent 1000 wide, a
    // width of 600 needs 600 - 1000 = -400.
    if (newSize != size) SetSizeDelta(newSize - (place.anchorMax - place.anchorMin) * ParentRect().Size());
}

Rect RectTransform::LocalToScreen(const Rect& local) const {
    const Canvas* canvas = Canvas::RootOf(object);
    // Starts inside out, so that the first corner sets both ends. All four corners are needed,
    // since under a turn any of them may be the outermost.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec3 position = transform.TransformPoint({corner, 0});
        const Vec2 point = canvas ? canvas->ToScreen(position) : Vec2(position);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
    return LocalToScreen(Rect{local, local}).min;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const Canvas* canvas = Canvas::RootOf(object);
    return transform.InverseTransformPoint(canvas ? canvas->FromScreen(screenPoint) : Vec3(screenPoint, 0));
}

void RectTransform::OnEnable() {
    if (parent) MarkLayoutDirty(parent->object);
}

void RectTransform::OnDisable() {
    if (parent) MarkLayoutDirty(parent->object);
}

void RectTransform::OnReparented(Keep keep) {
    // Read before `Apply` replaces `anchorPoint`, because a moved object's position is still
    // counted from the old anchors.
    Place kept = GetPlace();
    const Vec2 local = transform.LocalPosition();
    const Vec2 keptSize = size;
    FindParent();
    if (keep == Keep::World) {
        const Rect area = ParentRect();
        // Both lines invert `Apply` for the new parent, so that it arrives at the same size and
        // local position again. A width of 600 stretched in a new parent 800 wide gets a delta of
        // -200.
        kept.sizeDelta = keptSize - (kept.anchorMax - kept.anchorMin) * area.Size();
        kept.position = local - area.min - area.Size() * glm::mix(kept.anchorMin, kept.anchorMax, kept.pivot);
    }
    Apply(kept);
}

Rect RectTransform::ParentRect() const {
    return parent ? parent->LocalRect() : Rect{};
}

void RectTransform::FindParent() {
    // A plain object between two UI objects is given a rectangle, so that anchors reach through it.
    Object* above = object.Parent();
    // Adding a rectangle to `above` runs its constructor, which calls this again one level higher,
    // so a longer run of plain objects is filled up to the next rectangle.
    parent = above && above->GetInParents<RectTransform>() ? &RectOf(*above) : nullptr;
}

void RectTransform::Apply(Place newPlace) {
    const Rect before = LocalRect();
    const Vec2 sizeBefore = size;
    const Rect area = ParentRect();
    place = newPlace;
    size = (place.anchorMax - place.anchorMin) * area.Size() + place.sizeDelta;
    // In a parent 1000 high with a central pivot, `area.min.y` is -500. An anchor at 1 then lies
    // at -500 + 1000 = 500, and a position of -120 puts the pivot at 380.
    anchorPoint = area.min + area.Size() * glm::mix(place.anchorMin, place.anchorMax, place.pivot);
    appliedPosition = anchorPoint + place.position;
    if (Vec2(transform.LocalPosition()) != appliedPosition) transform.SetLocalPosition2D(appliedPosition);
    // Children are placed relative to this object's origin, so a mere move needs no work on them.
    // A new pivot does, even at the same size, because it shifts the rectangle around that origin.
    if (LocalRect() == before) return;

    // By index, because a listener may add children.
    for (int i = 0; i < object.ChildCount(); ++i)
        if (auto* child = object.Child(i).Get<RectTransform>()) child->Apply(child->GetPlace());
    MarkLayoutDirty(object);
    if (size != sizeBefore) resized.Raise();
}

Object& AddUi(Object& parent, std::string name, const Place& place) {
    // Comes first so that the child finds a parent rectangle. Otherwise, with none further up
    // either, its anchors would measure an empty one.
    RectOf(parent);
    Object& child = parent.AddChild(std::move(name));
    RectOf(child).SetPlace(place);
    return child;
}

}  // namespace Engine
