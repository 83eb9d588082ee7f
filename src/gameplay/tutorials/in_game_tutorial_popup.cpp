#include "gameplay/tutorials/in_game_tutorial_popup.h"

#include "engine/tween/tweens.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/screens/hud/ui_panel_only_during_play.h"
#include "frontend/widgets/popup_turn.h"
#include "gameplay/balloons/modes/in_game_modes_controller.h"
#include "gameplay/balloons/modes/mode_banner.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float GrowSeconds = 0.5f;
/// Leaves room for the badges, which stand out over the boosters.
constexpr float GapOverBoosters = 40;

}  // namespace

InGameTutorialPopup& InGameTutorialPopup::Build(Object& root) {
    auto& popup = root.Add<InGameTutorialPopup>();
    root.Add<CanvasGroup>().blocksRaycasts = false;
    popup.bubble = Kit::SpeechBubble(root, "Bubble", "", Anchor::Top).Size(900, 170);
    popup.bubbleGroup = popup.bubble->object.Add<CanvasGroup>();
    return popup;
}

// A banner lifts the boosters into the bubble's usual place, and may do so after it has opened; so may the banner of a
// fever or a bomb, which comes and goes.
void InGameTutorialPopup::LateUpdate() {
    float y = Properties().tutorialBubblePosition;
    const auto keepAbove = [this, &y](float screenTop) {
        const float top = RectOf(object).ScreenToLocal({0, screenTop}).y;
        y = std::max(y, top + GapOverBoosters + bubble->rect.Height() / 2);
    };
    if (const UIPanelOnlyDuringPlay* hud = UIPanelOnlyDuringPlay::Instance())
        keepAbove(hud->buttonsRect->ScreenRect().max.y);
    if (const InGameModesController* modes = InGameModesController::Instance())
        if (const ModeBanner* banner = modes->ShownBanner()) keepAbove(banner->ScreenTop());
    bubble->rect.SetAnchoredPosition({0, y});
    // It lets the finger through, so it would lie over a popup that opens under the frame.
    bubbleGroup->alpha = PopupTurn::IsCoveredUnderTheFrame() ? 0 : 1;
}

void InGameTutorialPopup::OnOpening() {
    bubble->label->SetText(Translate(Properties().descriptionKey));
    Tweens::Kill(bubble->transform);
    bubble->transform.SetLocalScale(0);
    Tweens::Scale(bubble->transform, 1, GrowSeconds).SetEase(Ease::OutBack);
}

}  // namespace Gonflo
