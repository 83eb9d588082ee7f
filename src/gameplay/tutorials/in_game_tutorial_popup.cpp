#include "gameplay/tutorials/in_game_tutorial_popup.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/screens/hud/ui_panel_only_during_play.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float GrowSeconds = 0.5f;
/// Leaves room for the badges, which stand out over the boosters.
constexpr float GapOverBoosters = 40;
/// A balloon under the bubble shows through it, and the bubble stays readable.
constexpr float SeeThroughAlpha = 0.3f;
constexpr float FadesPerSecond = 5;

bool IsOverABalloon(const Rect& bubble) {
    const BalloonManager* balloons = BalloonManager::Instance();
    const Camera* camera = Camera::Main();
    if (!balloons || !camera) return false;
    return std::ranges::any_of(balloons->GetBalloons(), [&](const Balloon* balloon) {
        const Vec3 center = balloon->transform.Position();
        const Vec2 onScreen = camera->WorldToScreenPoint(center);
        const float across = camera->WorldToScreenPoint(center + Axis::Right * balloon->Scale()).x - onScreen.x;
        return Rect::Around(onScreen, Vec2(across)).Overlaps(bubble);
    });
}

}  // namespace

InGameTutorialPopup& InGameTutorialPopup::Build(Object& root) {
    auto& popup = root.Add<InGameTutorialPopup>();
    root.Add<CanvasGroup>().blocksRaycasts = false;
    popup.bubble = Kit::SpeechBubble(root, "Bubble", "", Anchor::Top).Size(900, 170);
    popup.bubbleGroup = popup.bubble->object.Add<CanvasGroup>();
    return popup;
}

// A banner lifts the boosters into the bubble's usual place, and may do so after it has opened.
void InGameTutorialPopup::LateUpdate() {
    float y = Properties().tutorialBubblePosition;
    if (const UIPanelOnlyDuringPlay* hud = UIPanelOnlyDuringPlay::Instance()) {
        const float boostersTop = RectOf(object).ScreenToLocal(hud->buttonsRect->ScreenRect().max).y;
        y = std::max(y, boostersTop + GapOverBoosters + bubble->rect.Height() / 2);
    }
    bubble->rect.SetAnchoredPosition({0, y});

    const float alpha = IsOverABalloon(bubble->rect.ScreenRect()) ? SeeThroughAlpha : 1;
    bubbleGroup->alpha = MoveTowards(bubbleGroup->alpha, alpha, FadesPerSecond * Time::UnscaledDelta());
}

void InGameTutorialPopup::OnOpening() {
    bubble->label->SetText(Translate(Properties().descriptionKey));
    bubbleGroup->alpha = 1;
    Tweens::Kill(bubble->transform);
    bubble->transform.SetLocalScale(0);
    Tweens::Scale(bubble->transform, 1, GrowSeconds).SetEase(Ease::OutBack);
}

}  // namespace Gonflo
