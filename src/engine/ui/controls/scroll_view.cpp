/*
 * Scrolls the content along one axis by moving its anchored position, from which the offset is
 * read back. OnDrag follows the finger; without a drag, LateUpdate advances a glide, or else lets
 * the speed die down and springs the content back from past its ends. They all move it through
 * MoveTo, which raises scrolled. Jumps, glides and measurements settle the layout first, since the
 * content's length sets the furthest offset.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/canvas/rect_clip.h"

namespace Engine {
namespace {

/// The share of its speed that coasting content has left after a second.
constexpr float SpeedKeptPerSecond = 0.135f;
constexpr float RestSpeed = 5;
constexpr float RestDistance = 0.1f;
constexpr float SpringSeconds = 0.1f;
constexpr float PullStiffness = 0.55f;
/// How quickly, per second, the measured speed follows the finger's.
constexpr float SpeedResponse = 20;

/// How far the content follows a pull past its end: ever less, and never the whole view.
float Resisted(float pull, float viewLength) {
    if (viewLength <= 0) return 0;
    // In a view of 1000, a pull of 100 moves the content about 52, and a pull of 1000 about 355.
    return Sign(pull) * viewLength * (1 - 1 / (std::abs(pull) * PullStiffness / viewLength + 1));
}

}  // namespace

ScrollView::ScrollView(Orientation orientation)
    : orientation(orientation),
      content(RectOf(
          AddUi(object, "Content", orientation == Orientation::Vertical ? Place::TopBar(0) : Place::LeftBar(0)))) {
    object.GetOrAdd<RectClip>();
}

float ScrollView::Offset() const {
    const Vec2 position = content.AnchoredPosition();
    return orientation == Orientation::Vertical ? position.y : -position.x;
}

float ScrollView::MaxOffset() const {
    return std::max(0.f, (content.Size() - rect.Size())[AxisIndex()]);
}

void ScrollView::SetOffset(float offset) {
    // An outdated content size would clamp the offset to the wrong end, so the layout comes first.
    SettleLayout();
    StopMovement();
    MoveTo(Clamp(offset, 0, MaxOffset()));
}

void ScrollView::GlideTo(float offset, float seconds) {
    if (seconds <= 0) return SetOffset(offset);
    SettleLayout();
    StopMovement();
    glide = Glide{Offset(), Clamp(offset, 0, MaxOffset()), seconds};
}

float ScrollView::OffsetCentering(const RectTransform& item) const {
    const float depth = Depth(item.LocalRect().Center(), item);
    // In a view of 600 with long content, an item 900 deep gives 600, and one 100 deep gives -200,
    // clamped to 0.
    return Clamp(depth - ViewLength() / 2, 0, MaxOffset());
}

float ScrollView::Depth(Vec2 local, const RectTransform& item) const {
    SettleLayout();
    // By local positions, so that it holds while the view is scaled to nothing, as when its popup opens.
    for (const RectTransform* step = &item; step && step != &content; step = step->Parent())
        local = Vec2(step->transform.LocalPosition()) + local * Vec2(step->transform.LocalScale());
    const Rect whole = content.LocalRect();
    return orientation == Orientation::Vertical ? whole.max.y - local.y : local.x - whole.min.x;
}

float ScrollView::ViewLength() const {
    SettleLayout();
    return rect.Size()[AxisIndex()];
}

float ScrollView::NormalizedPosition() const {
    const float share = InverseLerp(0, MaxOffset(), Offset());
    return orientation == Orientation::Vertical ? 1 - share : share;
}

void ScrollView::StopMovement() {
    velocity = 0;
    glide.reset();
}

bool ScrollView::TakesDrag(Vec2 movement) const {
    return draggable && std::abs(movement[AxisIndex()]) >= std::abs(movement[1 - AxisIndex()]);
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    StopMovement();
    dragging = true;
    // Taken from where the finger was before this move, so that the move counts: at offset 100, a
    // finger gone from 40 to 50 gives 60, and OnDrag then wants 110.
    grip = Offset() - Along(pointer.position - pointer.delta);
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const float wanted = grip + Along(pointer.position);
    const float inside = Clamp(wanted, 0, MaxOffset());
    const float offset = elastic ? inside + Resisted(wanted - inside, rect.Size()[AxisIndex()]) : inside;
    // Must come before MoveTo, while Offset still gives the last place. A frame of no length would
    // divide by zero, so it leaves the speed alone.
    if (const float seconds = Time::UnscaledDelta(); seconds > 0)
        velocity = Lerp(velocity, (offset - Offset()) / seconds, seconds * SpeedResponse);
    MoveTo(offset);
}

void ScrollView::LateUpdate() {
    shown = true;
    if (dragging) return;
    if (!glide) return Coast(Time::UnscaledDelta());

    glide->elapsed += Time::UnscaledDelta();
    const float left = 1 - Clamp01(glide->elapsed / glide->seconds);
    // Cubing the time left slows the arrival: halfway through, an eighth of the way remains.
    const float offset = LerpUnclamped(glide->to, glide->from, left * left * left);
    // Ends the glide before MoveTo, whose listeners may start a new one that a later reset would
    // erase.
    if (left == 0) glide.reset();
    MoveTo(offset);
}

void ScrollView::OnDisable() {
    // A glide cut short lands on its target. The drag is dropped below, or LateUpdate would go on
    // waiting for it when the view returns.
    if (glide) MoveTo(glide->to);
    StopMovement();
    dragging = false;
    shown = false;
}

float ScrollView::Along(Vec2 screenPoint) const {
    const Vec2 local = rect.ScreenToLocal(screenPoint);
    return orientation == Orientation::Vertical ? local.y : -local.x;
}

void ScrollView::SettleLayout() const {
    if (shown)
        FlushLayout();
    else
        RebuildLayout(object);
}

void ScrollView::MoveTo(float offset) {
    if (offset == Offset()) return;
    Vec2 position = content.AnchoredPosition();
    position[AxisIndex()] = orientation == Orientation::Vertical ? offset : -offset;
    content.SetAnchoredPosition(position);
    scrolled.Raise();
}

void ScrollView::Coast(float seconds) {
    const float offset = Offset();
    const float inside = Clamp(offset, 0, MaxOffset());
    if (offset != inside) {
        // The spring takes over the coasting speed, so content that runs past an end slows and
        // returns without a jolt.
        const float sprung =
            elastic && seconds > 0 ? SmoothDamp(offset, inside, velocity, SpringSeconds, seconds) : inside;
        const bool arrived = std::abs(sprung - inside) < RestDistance;
        if (arrived) velocity = 0;
        MoveTo(arrived ? inside : sprung);
    } else if (velocity != 0) {
        // The power makes the decay independent of the frame rate: 1000 falls to 135 after a
        // second.
        velocity *= std::pow(SpeedKeptPerSecond, seconds);
        if (!inertia || std::abs(velocity) < RestSpeed) velocity = 0;
        const float next = offset + velocity * seconds;
        MoveTo(elastic ? next : Clamp(next, 0, MaxOffset()));
    }
}

}  // namespace Engine
