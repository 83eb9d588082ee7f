/*
 * Keeps what is seen in a child body, which the press scales and the disabled state fades.
 */
#include "theme/widgets/squash_button.h"

#include "engine/ui/canvas/canvas_group.h"
#include "theme/widgets/clicks.h"

using namespace Engine;

namespace Theme {
namespace {

constexpr float DisabledAlpha = 0.5f;

}  // namespace

// The press is given the body, which exists by then because it is declared first.
SquashButton::SquashButton() : body(AddUi(object, "Body")), press(object.Add<ButtonTween>(body, *this, true)) {
    interactableChanged.Subscribe(*this, [this](bool) { ShowInteractable(); });
}

void SquashButton::OnPointerClick(const Pointer& pointer) {
    if (IsUsable()) Kit::Clicked().Raise(*this);
    Button::OnPointerClick(pointer);
}

void SquashButton::ShowInteractable() {
    // The group is added when first needed, and reused after that.
    body->GetOrAdd<CanvasGroup>().alpha = Interactable() ? 1 : DisabledAlpha;
}

}  // namespace Theme
