/*
 * Reorders the row after a drag so that the snapped card lands in the middle, then tells listeners
 * how far the cards moved.
 */
#include "minigames/carousel/loop_scroll_rect_snapped.h"

using namespace Engine;

namespace Gonflo {

void LoopScrollRectSnapped::OnEndDrag(const Pointer& pointer) {
    ScrollRectSnapped::OnEndDrag(pointer);
    const std::vector<Object*> cards = content.object.Children();
    const int count = int(cards.size());
    if (count == 0) return;

    // With 5 cards and index 4 chosen, this is -2, which brings that card to place 2.
    const int shift = (count - 2 * currentSnappedIndex - 1) / 2;
    const float overshoot = Offset() - OffsetOf(currentSnappedIndex);
    for (int index = 0; index < count; ++index) {
        Object& card = *cards[Wrap(index - shift, count)];
        card.SetSiblingIndex(index);
        RectOf(card).SetPlace(PlaceOf(index));
    }
    currentSnappedIndex += shift;
    SetOffset(Offset() + overshoot);
    // Raised before the new index, so that listeners can update their own mapping of places to
    // cards first.
    onContentsReorganized.Raise(shift);
    onSnapIndexChanged.Raise(currentSnappedIndex);
}

}  // namespace Gonflo
