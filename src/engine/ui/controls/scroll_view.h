#pragma once

#include <optional>

#include "engine/ui/layout/layout.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace Engine {

/// A window on a longer `content`, dragged along one axis. It clips, and children of the content that are out of view
/// are skipped with all under them, so a child's rectangle should roughly cover what it shows.
///
///     auto& list = AddUi<ScrollView>(panel, "List", Place::Fill(40));
///     list.content.object.Add<ColumnLayout>(20).FitContent();
class ScrollView : public PointerHandler {
public:
    const Orientation orientation;
    /// A child that hangs from the top (or left) edge and spans the view. Set its length, or let a layout do it.
    RectTransform& content;
    /// Whether the content can be pulled past its ends, to spring back.
    bool elastic = true;
    bool inertia = true;
    /// Off, only code scrolls it.
    bool draggable = true;
    Event<> scrolled;

    explicit ScrollView(Orientation orientation = Orientation::Vertical);

    /// How far the view is from the top (or left) end of the content, in canvas units.
    float Offset() const;
    float MaxOffset() const;
    /// Jumps there, clamped, after any pending layout.
    void SetOffset(float offset);
    /// Glides there; a touch stops it.
    void GlideTo(float offset, float seconds = 0.3f);
    /// The offset that brings a descendant of the content to the middle of the view, as near as the ends allow.
    float OffsetCentering(const RectTransform& item) const;
    /// How far a point of a descendant of the content, in the descendant's local units, lies from the content's top
    /// (or left) end, along the axis: at that offset it stands at the view's top (or left) edge.
    float Depth(Vec2 local, const RectTransform& item) const;
    /// The view's height (or width), in the content's units.
    float ViewLength() const;
    /// 0 shows the bottom (or left) end, and 1 the top (or right).
    float NormalizedPosition() const;
    void StopMovement();
    bool IsDragging() const { return dragging; }

    void OnTouchedWithin() override { StopMovement(); }
    bool TakesDrag(Vec2 movement) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { dragging = false; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

    int AxisIndex() const { return int(orientation); }
    /// Of the offset, in units a second.
    float Velocity() const { return velocity; }

private:
    struct Glide {
        float from;
        float to;
        float seconds;
        float elapsed = 0;
    };

    /// The finger's place in the direction in which dragging raises the offset.
    float Along(Vec2 screenPoint) const;
    void SettleLayout() const;
    void MoveTo(float offset);
    void Coast(float seconds);

    float velocity = 0;
    /// The offset, less the finger's place, when the drag began.
    float grip = 0;
    bool dragging = false;
    /// It has been shown for a frame, so its layouts are awake and report their own changes.
    bool shown = false;
    std::optional<Glide> glide;
};

}  // namespace Engine
