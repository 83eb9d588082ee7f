#pragma once

#include <array>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/canvas/place.h"

namespace Engine {

/// The rectangle of a UI object, around the origin of its `Transform`. The two always agree: move, scale, turn or
/// re-parent the object by any means and the anchored position follows. `Keep::World` also keeps the size, and
/// `Keep::Local` keeps the `Place`.
class RectTransform final : public Component {
public:
    /// Raised as soon as the size changes, also through a parent.
    Event<> resized;

    RectTransform();

    Place GetPlace() const;
    void SetPlace(const Place& place);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Pivot() const { return place.pivot; }
    void SetAnchors(Vec2 min, Vec2 max);

    /// The real size, whatever the anchors. Setting it keeps the anchors and the pivot's position.
    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, size.y}); }
    void SetHeight(float height) { SetSize({size.x, height}); }

    /// In the object's own space.
    Rect LocalRect() const { return {-size * place.pivot, size * (1.f - place.pivot)}; }
    /// The box around its corners, in screen pixels, under any kind of canvas.
    Rect ScreenRect() const { return LocalToScreen(LocalRect()); }
    Rect LocalToScreen(const Rect& local) const;
    Vec2 LocalToScreen(Vec2 local) const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    /// Null when the parent is no UI object.
    RectTransform* Parent() const { return parent; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnReparented(Keep keep) override;

    Rect ParentRect() const;
    void FindParent();
    void Apply(Place newPlace);

    Place place;
    Vec2 size{0};
    /// In the parent's space: where `place.position` counts from, and where it put the object.
    Vec2 anchorPoint{0};
    Vec2 appliedPosition{0};
    Ref<RectTransform> parent;
};

/// The object's rectangle; an object without one is given one that fills its parent.
inline RectTransform& RectOf(Object& object) {
    return object.GetOrAdd<RectTransform>();
}

/// The object's `T` if it is enabled, awake or not; else null.
template <class T>
T* EnabledOn(const Object& object) {
    T* component = object.Get<T>();
    return component && component->Enabled() ? component : nullptr;
}

/// A component of a UI object.
class UiComponent : public Component {
public:
    RectTransform& rect = RectOf(object);
};

/// A new, empty UI object under `parent`.
Object& AddUi(Object& parent, std::string name, const Place& place = {});

/// A new UI object with a `T` made from `args`: `AddUi<Label>(panel, "Title", Place::TopBar(120), "Shop", style)`.
template <class T, class... Args>
T& AddUi(Object& parent, std::string name, const Place& place = {}, Args&&... args) {
    return AddUi(parent, std::move(name), place).Add<T>(std::forward<Args>(args)...);
}

}  // namespace Engine
