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
    const float left = content.Width();
    content.SetWidth(left + rect.Width());
    return AddUi(content.object, std::move(name), Place::LeftBar(rect.Width()).Offset(left, 0));
}

void ScrollRectSnapped::SnapToContent(int index) {
    if (index < content.object.ChildCount()) currentSnappedIndex = index;
}

void ScrollRectSnapped::OnEndDrag(const Pointer& pointer) {
    ScrollView::OnEndDrag(pointer);
    const float position = Offset() / rect.Width();
    int index = RoundToInt(position);
    // A short swipe still turns one card.
    if (index == currentSnappedIndex && !Approximately(position, float(index)))
        index += position > float(index) ? 1 : -1;
    index = Clamp(index, 0, content.object.ChildCount() - 1);
    if (std::exchange(currentSnappedIndex, index) != index) onSnapIndexChanged.Raise(index);
}

void ScrollRectSnapped::LateUpdate() {
    if (!IsDragging())
        SetOffset(Lerp(Offset(), rect.Width() * float(currentSnappedIndex), SnapRate * Time::UnscaledDelta()));
    ScrollView::LateUpdate();
}

}  // namespace Gonflo
