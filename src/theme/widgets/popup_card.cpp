#include "theme/widgets/popup_card.h"

#include "theme/kit/controls.h"

using namespace Engine;

namespace Theme {

void Ribbon::SetTone(Tone newTone) {
    tone = newTone;
    label->SetStyle(label->Style().OutlinedIn(tone.lip));
}

ChunkyButton& PopupCard::AddClose() {
    ribbon->rect.SetPlace(ribbon->rect.GetPlace().Inset({56, 0}));
    return *Kit::CloseButton(object).At(Anchor::TopRight, -24, -14);
}

}  // namespace Theme
