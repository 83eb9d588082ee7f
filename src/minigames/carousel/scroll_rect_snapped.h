#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace Gonflo {

/// A row of cards that comes to rest with one of them in the middle. It is as wide as one card, and shows the others
/// beyond its edges.
class ScrollRectSnapped : public Engine::ScrollView {
public:
    Engine::Event<int> onSnapIndexChanged;

    ScrollRectSnapped();

    /// An empty place for one more card, as large as the view.
    Engine::Object& AddCard(std::string name);
    /// Slides there, without a notice.
    void SnapToContent(int index);
    /// How far that card is from the middle, in canvas units.
    float DistanceOf(int index) const { return std::abs(OffsetOf(index) - Offset()); }

    void OnEndDrag(const Engine::Pointer& pointer) override;

protected:
    /// The offset at which that card is in the middle.
    float OffsetOf(int index) const { return rect.Width() * float(index); }
    Engine::Place PlaceOf(int index) const;

    int currentSnappedIndex = 0;

private:
    void LateUpdate() override;
};

}  // namespace Gonflo
