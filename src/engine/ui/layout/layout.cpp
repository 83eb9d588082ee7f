/*
 * Queues the topmost object of a changed chain of layouts and, on a flush, solves the whole chain
 * for widths and then for heights. Within an axis, lengths are asked for from the bottom up,
 * through WishedLength and PreferredLength, and handed down from the top, as Arrange sizes the
 * children before Solve descends into them. A root waits in the queue once, however many of its
 * objects were marked.
 */
#include "engine/ui/layout/layout.h"

#include <unordered_set>

#include "engine/ui/graphics/graphic.h"

namespace Engine {
namespace {

/// Layouts that keep disturbing one another are left for the next frame after this many rounds.
constexpr int MaxRounds = 16;

bool IsIgnored(const Object& object) {
    const auto* element = EnabledOn<LayoutElement>(object);
    return element && element->ignoreLayout;
}

bool IsFitted(const Object& object, int axis) {
    const auto* fitter = EnabledOn<ContentFitter>(object);
    return fitter && (axis == 0 ? fitter->fitsWidth : fitter->fitsHeight);
}

/// What the object's layout, or else its text or picture, prefers; negative for nothing.
float NaturalLength(const Object& object, int axis) {
    if (const auto* group = EnabledOn<LayoutGroup>(object)) return group->PreferredLength(axis);
    const auto* graphic = object.Get<Graphic>();
    return graphic ? graphic->PreferredLength(axis) : -1;
}

/// Negative for no wish.
float WishedLength(const RectTransform& item, int axis) {
    const auto* element = EnabledOn<LayoutElement>(item.object);
    float length = element ? element->preferredSize[axis] : -1;
    if (length < 0) {
        // A fitted item's current size is only the result of an earlier fit, so its content is
        // measured anew; reading the size back would keep it from following its content.
        const bool fixed = !item.GetPlace().Stretches(axis) && !IsFitted(item.object, axis);
        length = fixed ? item.Size()[axis] : NaturalLength(item.object, axis);
    }
    // A minimum turns no wish into one: -1 with a minimum of 40 gives 40.
    return element && element->minSize[axis] > 0 ? std::max(length, element->minSize[axis]) : length;
}

void SetLength(RectTransform& rect, int axis, float length) {
    Vec2 size = rect.Size();
    size[axis] = length;
    rect.SetSize(size);
}

/// The top of the unbroken chain of layouts that `object` is part of.
Object& LayoutRoot(Object& object) {
    Object* parent = object.Parent();
    return parent && EnabledOn<LayoutGroup>(*parent) ? LayoutRoot(*parent) : object;
}

bool LaysOut(const Object& object) {
    return EnabledOn<LayoutGroup>(object) || EnabledOn<ContentFitter>(object);
}

void Solve(Object& object, int axis, bool sizedByParent) {
    // A parent that has just sized this object has already counted its wish, so fitting it again
    // here would override the length the parent chose.
    if (!sizedByParent && IsFitted(object, axis))
        if (const float length = WishedLength(RectOf(object), axis); length >= 0)
            SetLength(RectOf(object), axis, length);
    auto* group = EnabledOn<LayoutGroup>(object);
    // The chain ends at an object without a group; layouts further down are roots of their own.
    if (!group) return;
    group->Arrange(axis);
    // A copy, so that the loop survives a change to the list of children.
    for (Object* child : std::vector(object.Children()))
        if (child->ActiveSelf()) Solve(*child, axis, !IsIgnored(*child));
}

class LayoutQueue {
public:
    void Add(Object& root) {
        if (queuedIds.insert(root.InstanceId()).second) queue.push_back({root, root.InstanceId()});
    }

    void Flush() {
        for (int round = 0; round < MaxRounds && !queue.empty(); ++round) {
            // Taking the batch out first leaves roots added meanwhile for the next round, without
            // disturbing this loop.
            for (const auto& [root, id] : std::exchange(queue, {})) {
                if (root) Log::Guarded([&root = *root] { SolveBothAxes(root); });
                // Only now, so that what a layout does to its own objects does not queue it again.
                queuedIds.erase(id);
            }
        }
    }

private:
    static void SolveBothAxes(Object& root) {
        Solve(root, 0, false);
        Solve(root, 1, false);
    }

    // The id is kept beside the reference so that it can still be erased from the set once the
    // object is gone.
    std::vector<std::pair<Ref<Object>, std::uint64_t>> queue;
    std::unordered_set<std::uint64_t> queuedIds;
};

void QueueAllUnder(Object& object, LayoutQueue& queue) {
    if (LaysOut(object)) queue.Add(LayoutRoot(object));
    for (Object* child : object.Children())
        if (child->ActiveSelf()) QueueAllUnder(*child, queue);
}

}  // namespace

void MarkLayoutDirty(Object& object) {
    // What is asleep is marked when it wakes.
    if (!object.ActiveInTree()) return;
    if (Object& root = LayoutRoot(object); LaysOut(root)) Use<LayoutQueue>().Add(root);
}

void RebuildLayout(Object& object) {
    auto& queue = Use<LayoutQueue>();
    queue.Add(LayoutRoot(object));
    // Finds the separate roots below, which solving the top one would not reach.
    QueueAllUnder(object, queue);
    queue.Flush();
}

void FlushLayout() {
    Use<LayoutQueue>().Flush();
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const Object* child : object.Children()) {
        auto* item = child->ActiveSelf() && !child->IsBeingDestroyed() ? child->Get<RectTransform>() : nullptr;
        if (item && !IsIgnored(*child)) items.push_back(item);
    }
    return items;
}

float LayoutGroup::Measure(const RectTransform& item, int axis) {
    return WishedLength(item, axis);
}

bool LayoutGroup::IsElastic(const RectTransform& item, int axis) {
    return item.GetPlace().Stretches(axis) && !IsFitted(item.object, axis);
}

void LayoutGroup::Put(RectTransform& item, int axis, float from, float length) {
    SetLength(item, axis, length);
    Vec3 position = item.transform.LocalPosition();
    // The position is that of the pivot: from 10 with length 100 and pivot 0.5 gives 60.
    position[axis] = from + length * item.Pivot()[axis];
    if (position != item.transform.LocalPosition()) item.transform.SetLocalPosition(position);
}

}  // namespace Engine
