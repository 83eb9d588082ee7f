/*
 * Rests a row of cards, placed side by side at the width of the view, on one of them. The end of a
 * drag picks that card and tells listeners if it changed, while LateUpdate eases the row towards
 * it whenever no drag is on. SnapToContent sets the same index without raising the event.
 */
#include "minigames/carousel/scroll_rect_snapped.h"

#include "engine/ui/canvas/rect_clip.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float SnapRate = 25;
/// To the edge of the widest screen.
constexpr float Reach = 600;

}  // namespace

ScrollRectSnapped::ScrollRectSnapped() : ScrollView(Orientation::Horizontal) {
    elastic = false;
    hitPadding = {Reach, 0};
    object.Require<RectClip>().padding = -Reach;
}

Object& ScrollRectSnapped::AddCard(std::string name) {
    const int index = content.object.ChildCount();
    content.SetWidth(OffsetOf(index + 1));
    return AddUi(content.object, std::move(name), PlaceOf(index));
}

Place ScrollRectSnapped::PlaceOf(int index) const {
    return Place::LeftBar(rect.Width()).Offset(OffsetOf(index), 0);
}

void ScrollRectSnapped::SnapToContent(int index) {
    if (index < content.object.ChildCount()) currentSnappedIndex = index;
}

void ScrollRectSnapped::OnEndDrag(const Pointer& pointer) {
    ScrollView::OnEndDrag(pointer);
    if (content.object.ChildCount() == 0) return;
    // Counted in card widths: let go at 2.3 with card 2 current, and rounding gives 2 again, so
    // the swipe turns on to card 3.
    const float position = Offset() / rect.Width();
    int index = RoundToInt(position);
    // A short swipe still turns one card.
    if (index == currentSnappedIndex && !Approximately(position, float(index)))
        index += position > float(index) ? 1 : -1;
    index = Clamp(index, 0, content.object.ChildCount() - 1);
    if (std::exchange(currentSnappedIndex, index) != index) onSnapIndexChanged.Raise(index);
}

void ScrollRectSnapped::LateUpdate() {
    // Unscaled time keeps the row sliding even while the game's time is stopped.
    if (!IsDragging()) SetOffset(Lerp(Offset(), OffsetOf(currentSnappedIndex), SnapRate * Time::UnscaledDelta()));
    ScrollView::LateUpdate();
}

}  // namespace Gonflo
