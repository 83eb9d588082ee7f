#include "theme/widgets/squash_button.h"

#include "engine/ui/canvas/canvas_group.h"
#include "theme/widgets/clicks.h"

using namespace Engine;

namespace Theme {
namespace {

constexpr Vec3 PressedScale{0.96f, 0.9f, 1};
constexpr float PressSeconds = 0.05f;
constexpr float SpringSeconds = 0.24f;
constexpr float DisabledAlpha = 0.5f;

}  // namespace

SquashButton::SquashButton() : body(AddUi(object, "Body")) {
    pressed.Subscribe(*this, [this] { Animate(Press()); });
    released.Subscribe(*this, [this] { Animate(SpringBack()); });
    interactableChanged.Subscribe(*this, [this](bool) { ShowInteractable(); });
}

void SquashButton::OnPointerClick(const Pointer& pointer) {
    if (IsUsable()) Kit::Clicked().Raise(*this);
    Button::OnPointerClick(pointer);
}

void SquashButton::ShowInteractable() {
    body->GetOrAdd<CanvasGroup>().alpha = Interactable() ? 1 : DisabledAlpha;
}

Routine SquashButton::Press() {
    while (squash < 1) {
        SetSquash(MoveTowards(squash, 1, Time::UnscaledDelta() / PressSeconds));
        co_await NextFrame();
    }
}

Routine SquashButton::SpringBack() {
    for (float t = 0; t < 1; t += Time::UnscaledDelta() / SpringSeconds) {
        SetSquash((1 - t) * std::cos(t * 1.5f * Pi));
        co_await NextFrame();
    }
    SetSquash(0);
}

void SquashButton::Animate(Routine routine) {
    animation.Stop();
    if (IsActiveAndEnabled())
        animation = StartRoutine(std::move(routine));
    else
        SetSquash(0);
}

void SquashButton::SetSquash(float amount) {
    squash = amount;
    if (body) body->transform.SetLocalScale(LerpUnclamped(Vec3(1), PressedScale, amount));
}

}  // namespace Theme
