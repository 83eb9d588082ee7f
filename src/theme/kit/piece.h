#pragma once

#include "engine/ui/canvas/rect_transform.h"

namespace Kit {

/// What a kit call made: a `Ref` to its main component that can also be placed, and passed as a parent.
template <class T>
class Piece : public Engine::Ref<T> {
public:
    Piece(T& component) : Engine::Ref<T>(component) {}

    operator Engine::Object&() const { return Root(); }
    Engine::Object& Root() const { return (*this)->object; }
    Engine::RectTransform& Rect() const { return Engine::RectOf(Root()); }

    /// Puts its centre at an offset, y up, from a point of the parent (one of `Anchor`). It keeps its size.
    Piece At(Engine::Vec2 anchor, float x = 0, float y = 0) const {
        return Placed(Engine::Place::At(anchor, x, y).Size(Rect().Size()));
    }
    Piece Size(float width, float height) const { return Placed(Rect().GetPlace().Size(width, height)); }
    Piece Size(float side) const { return Size(side, side); }
    Piece Width(float width) const { return Placed(Rect().GetPlace().Width(width)); }
    Piece Height(float height) const { return Placed(Rect().GetPlace().Height(height)); }
    /// Stretches over the parent. In a row or a column it then takes the length that its content prefers.
    Piece Fill(Engine::Insets insets = {}) const { return Placed(Engine::Place::Fill(insets)); }
    Piece Placed(const Engine::Place& place) const {
        Rect().SetPlace(place);
        return *this;
    }
    /// Starts inactive.
    Piece Hidden() const {
        Root().SetActive(false);
        return *this;
    }
    /// For buttons. `handler` is a member function of `owner`, or any callable.
    template <class Owner, class Handler>
    Piece OnClick(Owner& owner, Handler handler) const {
        (*this)->clicked.Subscribe(owner, std::move(handler));
        return *this;
    }
};

/// A piece of any UI component, made from `args`, in the middle of `parent`.
template <class T, class... Args>
Piece<T> Add(Engine::Object& parent, std::string name, Engine::Vec2 size, Args&&... args) {
    return Engine::AddUi<T>(parent, std::move(name), Engine::Place::Center().Size(size), std::forward<Args>(args)...);
}

}  // namespace Kit
