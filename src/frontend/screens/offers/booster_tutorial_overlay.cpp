/*
 * Explains a booster in a speech bubble over the dimmed level. Build leaves the texts empty,
 * OnOpening fills them from the screen's properties and pops the bubble up, and LateUpdate keeps
 * the tail aimed at the button given to PointAt.
 */
#include "frontend/screens/offers/booster_tutorial_overlay.h"

#include "engine/tween/tweens.h"
#include "framework/localization/qz_localization_manager.h"
#include "theme/kit.h"
#include "theme/widgets/speech_bubble.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

/// Keeps the tail clear of the bubble's rounded corners.
constexpr float TailMargin = 0.12f;

}  // namespace

BoosterTutorialOverlay& BoosterTutorialOverlay::Build(Object& root) {
    auto& overlay = root.Add<BoosterTutorialOverlay>();
    Kit::Dim(root, Palette::Shade);
    auto bubble = Kit::SpeechBubble(root, "Bubble", "").Size(860, 320).At(Anchor::Bottom, 0, 640);
    overlay.bubble = bubble;
    overlay.titleLabel =
        Kit::Text(bubble, "Title", "", Type::Plain(TypeSize::Heading, Palette::Purple)).At(Anchor::Top, 0, -70);
    overlay.descriptionLabel = Kit::Body(bubble, "Description", "").Height(150).At(Anchor::Bottom, 0, 120);
    return overlay;
}

void BoosterTutorialOverlay::OnOpening() {
    titleLabel->SetText(Translate(Properties().title));
    descriptionLabel->SetText(Translate(Properties().description));
    bubble->transform.SetLocalScale(0);
    Tweens::Scale(bubble->transform, 1, 0.5f).SetEase(Ease::OutBack);
}

void BoosterTutorialOverlay::LateUpdate() {
    if (!pointedAt) return;
    // In the overlay's own space, which the bubble's growth does not scale; the bubble stands in its middle.
    const RectTransform& overlay = RectOf(object);
    const float offset = overlay.ScreenToLocal(pointedAt->ScreenRect().Center()).x - overlay.LocalRect().Center().x;
    // The tail's place runs from 0 at the left edge to 1 at the right. In a bubble 860 wide, a
    // button 215 right of the middle gives 0.75; one 400 right gives 0.965, held at 0.88. The
    // floor of 1 prevents a division by zero.
    const float along = 0.5f + offset / std::max(bubble->rect.Width(), 1.f);
    bubble->tail.x = Clamp(along, TailMargin, 1 - TailMargin);
}

}  // namespace Gonflo
