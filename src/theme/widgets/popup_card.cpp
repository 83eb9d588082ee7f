#include "theme/widgets/popup_card.h"

#include "theme/kit/controls.h"

using namespace Engine;

namespace Theme {

void Ribbon::SetTone(Tone newTone) {
    tone = newTone;
    label->SetStyle(label->Style().OutlinedIn(tone.lip));
}

ChunkyButton& PopupCard::AddClose() {
    // Short enough at both ends, so that it stays in the middle, to stand well apart from the button on the corner.
    ribbon->rect.SetPlace(ribbon->rect.GetPlace().Inset({RibbonShortening, 0}));
    return *Kit::CloseButton(object).At(Anchor::TopRight, -24, -14);
}

}  // namespace Theme
