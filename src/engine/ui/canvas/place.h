#pragma once

#include "engine/core/math/math.h"

namespace Engine {

/// Points of a rectangle, from (0, 0) at its bottom left to (1, 1) at its top right.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// A margin on each side: one for all, one for left and right and one for top and bottom, or all four.
struct Insets {
    float left;
    float top;
    float right;
    float bottom;

    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    Rect Grow(const Rect& rect) const { return {rect.min - Vec2(left, bottom), rect.max + Vec2(right, top)}; }
};

/// Where a rectangle lies in its parent's, in canvas units with y up. By default it fills the parent.
///
///     Place::Top(0, -120).Size(600, 140)    its centre 120 below the middle of the parent's top edge
///     Place::BottomBar(200).Inset({40, 0})  along the bottom edge, 40 short of each side
struct Place {
    /// Where they differ along an axis, the rectangle stretches with its parent.
    Vec2 anchorMin = Anchor::BottomLeft;
    Vec2 anchorMax = Anchor::TopRight;
    /// The point of the rectangle that is its object's origin, about which it turns and scales.
    Vec2 pivot = Anchor::Center;
    /// Of the pivot, from the anchors.
    Vec2 position{0};
    /// The size beyond the distance between the anchors.
    Vec2 sizeDelta{0};

    static Place Fill(Insets insets = {}) { return Place().Inset(insets); }
    /// Stretched between two points of the parent: `Between({0, 0}, {0.5f, 1})` is its left half.
    static Place Between(Vec2 min, Vec2 max) { return {min, max}; }
    /// Centred at an offset from a point of the parent, and 100 square until it is given a size.
    static Place At(Vec2 anchor, float x = 0, float y = 0) {
        return {anchor, anchor, Anchor::Center, {x, y}, Vec2(100)};
    }
    static Place Center(float x = 0, float y = 0) { return At(Anchor::Center, x, y); }
    static Place Top(float x = 0, float y = 0) { return At(Anchor::Top, x, y); }
    static Place Bottom(float x = 0, float y = 0) { return At(Anchor::Bottom, x, y); }
    static Place Left(float x = 0, float y = 0) { return At(Anchor::Left, x, y); }
    static Place Right(float x = 0, float y = 0) { return At(Anchor::Right, x, y); }
    static Place TopLeft(float x = 0, float y = 0) { return At(Anchor::TopLeft, x, y); }
    static Place TopRight(float x = 0, float y = 0) { return At(Anchor::TopRight, x, y); }
    static Place BottomLeft(float x = 0, float y = 0) { return At(Anchor::BottomLeft, x, y); }
    static Place BottomRight(float x = 0, float y = 0) { return At(Anchor::BottomRight, x, y); }
    /// Along one whole edge of the parent, inside it, with the pivot on that edge.
    static Place TopBar(float height) { return {Anchor::TopLeft, Anchor::TopRight, Anchor::Top, {}, {0, height}}; }
    static Place BottomBar(float height) {
        return {Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom, {}, {0, height}};
    }
    static Place LeftBar(float width) { return {Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left, {}, {width, 0}}; }
    static Place RightBar(float width) {
        return {Anchor::BottomRight, Anchor::TopRight, Anchor::Right, {}, {width, 0}};
    }

    /// A fixed size; an axis that was stretched no longer is.
    [[nodiscard]] Place Size(float width, float height) const { return Width(width).Height(height); }
    [[nodiscard]] Place Size(Vec2 size) const { return Size(size.x, size.y); }
    [[nodiscard]] Place Size(float side) const { return Size(side, side); }
    [[nodiscard]] Place Width(float width) const { return Fixed(0, width); }
    [[nodiscard]] Place Height(float height) const { return Fixed(1, height); }
    [[nodiscard]] Place Offset(float x, float y) const {
        return {anchorMin, anchorMax, pivot, position + Vec2(x, y), sizeDelta};
    }
    /// The offset then counts to this point of the rectangle instead of its centre.
    [[nodiscard]] Place Pivot(Vec2 point) const { return {anchorMin, anchorMax, point, position, sizeDelta}; }
    /// Moves each edge inwards; negative moves it out.
    [[nodiscard]] Place Inset(Insets insets) const {
        const Vec2 shift = Vec2(insets.left, insets.bottom) - insets.Total() * pivot;
        return {anchorMin, anchorMax, pivot, position + shift, sizeDelta - insets.Total()};
    }

    /// `axis` is 0 for x and 1 for y.
    bool Stretches(int axis) const { return anchorMin[axis] != anchorMax[axis]; }

private:
    Place Fixed(int axis, float length) const {
        Place fixed = *this;
        fixed.anchorMin[axis] = fixed.anchorMax[axis] = LerpUnclamped(anchorMin[axis], anchorMax[axis], pivot[axis]);
        fixed.sizeDelta[axis] = length;
        return fixed;
    }
};

}  // namespace Engine
