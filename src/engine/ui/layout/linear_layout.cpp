/*
 * Places items one after another along one axis and aligns each on its own across the other. Along
 * the line, a first pass collects the items' wishes and sums what they can give up or take, and a
 * second scales those shares to the room and puts the items. Asking and placing both start from
 * Measure, so they agree on an item's length before it is stretched or shrunk.
 */
#include "engine/ui/layout/linear_layout.h"

namespace Engine {
namespace {

struct Slot {
    RectTransform* item;
    float length;
    /// How much of the length it may give up, and its share of any room to spare.
    float slack = 0;
    float flexible = 0;
};

}  // namespace

LinearLayout::LinearLayout(Orientation orientation, float spacing, Insets padding, Vec2 alignment)
    : orientation(orientation), spacing(spacing) {
    this->padding = padding;
    this->alignment = alignment;
}

LinearLayout& LinearLayout::FitContent() {
    object.Add<ContentFitter>(orientation == Orientation::Horizontal, orientation == Orientation::Vertical);
    return *this;
}

float LinearLayout::PreferredLength(int axis) const {
    const bool along = axis == int(orientation);
    const std::vector<RectTransform*> items = Items();
    float length = along && !items.empty() ? spacing * float(items.size() - 1) : 0;
    for (const RectTransform* item : items) {
        const float wish = std::max(0.f, Measure(*item, axis));
        // Three items of 50 with spacing 10 ask for 170 along the line, but for 50 across it.
        length = along ? length + wish : std::max(length, wish);
    }
    return length + padding.Total()[axis];
}

void LinearLayout::Arrange(int axis) {
    if (axis == int(orientation))
        ArrangeAlong(axis);
    else
        ArrangeAcross(axis);
}

void LinearLayout::ArrangeAlong(int axis) {
    const Rect area = padding.Shrink(rect.LocalRect());
    std::vector<Slot> slots;
    // One extra spacing makes up for the one that is taken off after the last item.
    float spare = area.Size()[axis] + spacing;
    float totalSlack = 0;
    float totalFlexible = 0;
    for (RectTransform* item : Items()) {
        const float wish = Measure(*item, axis);
        Slot& slot = slots.emplace_back(Slot{item, std::max(0.f, wish)});
        if (IsElastic(*item, axis)) {
            const auto* element = item->object.Get<LayoutElement>();
            slot.slack = slot.length - (element ? element->minSize[axis] : 0);
            // A stated share wins, even 0; otherwise an item without a wish counts as 1 and one
            // with a wish as 0.
            slot.flexible = element && element->flexible >= 0 ? element->flexible : float(wish < 0);
        }
        spare -= slot.length + spacing;
        totalSlack += slot.slack;
        totalFlexible += slot.flexible;
    }

    const float growth = spare > 0 && totalFlexible > 0 ? spare / totalFlexible : 0;
    // With 30 too little and a total slack of 120, each item gives up a quarter of its slack; the
    // cap at 1 keeps it from giving up more than all of it.
    const float shrinkage = spare < 0 && totalSlack > 0 ? std::min(1.f, -spare / totalSlack) : 0;
    spare += shrinkage * totalSlack - growth * totalFlexible;

    // Slots are filled towards higher coordinates, and a column reads downwards.
    if (reversed != (orientation == Orientation::Vertical)) std::ranges::reverse(slots);
    float from = area.min[axis] + spare * alignment[axis];
    for (const Slot& slot : slots) {
        const float length = slot.length + growth * slot.flexible - shrinkage * slot.slack;
        Put(*slot.item, axis, from, length);
        from += length + spacing;
    }
}

void LinearLayout::ArrangeAcross(int axis) {
    const Rect area = padding.Shrink(rect.LocalRect());
    const float breadth = area.Size()[axis];
    for (RectTransform* item : Items()) {
        const float length = IsElastic(*item, axis) ? breadth : std::max(0.f, Measure(*item, axis));
        Put(*item, axis, area.min[axis] + (breadth - length) * alignment[axis], length);
    }
}

}  // namespace Engine
