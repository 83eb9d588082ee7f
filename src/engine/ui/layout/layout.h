#pragma once

#include <vector>

#include "engine/ui/canvas/rect_transform.h"

namespace Engine {

enum class Orientation { Horizontal, Vertical };

/// Layout waits for the end of the frame and does only what changed. Adding, removing, reordering, showing, hiding or
/// resizing objects and changing texts is noticed; after changing a field of a layout that has run, call this.
void MarkLayoutDirty(Object& object);
/// Lays out `object`, all under it and the layouts it is part of, at once, awake or not.
void RebuildLayout(Object& object);
/// Does all the layout that is waiting.
void FlushLayout();

/// What an object asks of the layout over it, in place of what its place, text or children ask. Negative is no wish.
class LayoutElement : public UiComponent {
public:
    Vec2 minSize{0};
    Vec2 preferredSize{-1};
    /// Its share of the room that a row or column has left over, if its place stretches that way.
    float flexible = -1;
    /// Keeps its own place, as a background or a badge should.
    bool ignoreLayout = false;

private:
    void OnEnable() override { MarkLayoutDirty(object); }
    void OnDisable() override { MarkLayoutDirty(object); }
};

/// Sizes its object, about its pivot, to what its text or its layout prefers.
class ContentFitter : public UiComponent {
public:
    bool fitsWidth;
    bool fitsHeight;

    explicit ContentFitter(bool width = true, bool height = true) : fitsWidth(width), fitsHeight(height) {}

private:
    void OnEnable() override { MarkLayoutDirty(object); }
};

/// Base of what places the active children of its object.
class LayoutGroup : public UiComponent {
public:
    Insets padding;
    /// Where the children gather when there is room to spare: one of `Anchor`.
    Vec2 alignment = Anchor::Center;

    /// `axis` is 0 for x and 1 for y. Widths are settled before heights are asked for.
    virtual float PreferredLength(int axis) const = 0;
    virtual void Arrange(int axis) = 0;
    /// The children that it places, in order.
    std::vector<RectTransform*> Items() const;

protected:
    /// The length that `item` asks for; negative if it has no wish.
    static float Measure(const RectTransform& item, int axis);
    /// Whether `item` leaves its length to the layout.
    static bool IsElastic(const RectTransform& item, int axis);
    /// Puts the low edge of `item` at `from`, in this object's space.
    static void Put(RectTransform& item, int axis, float from, float length);

private:
    void OnEnable() override { MarkLayoutDirty(object); }
    void OnChildrenChanged() override { MarkLayoutDirty(object); }
};

}  // namespace Engine
