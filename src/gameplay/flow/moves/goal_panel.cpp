/*
 * Builds the goal card and its backdrop and moves them between three states: presented, leaving
 * and dismissed. Each change goes through ResetCard first, so it starts from the same place and
 * opacity whatever was running before. Leave ends in Dismiss once its move completes.
 */
#include "gameplay/flow/moves/goal_panel.h"

#include "engine/tween/tweens.h"
#include "engine/ui/layout_check.h"
#include "engine/ui/ui_tweens.h"
#include "framework/localization/qz_localization_manager.h"
#include "gameplay/flow/score/current_level.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr Vec2 CardSize{440, 270};
/// Between the padlock and the prompt.
constexpr Vec2 CardPlace{0, 110};
constexpr float BackdropSeconds = 0.5f;
constexpr float LeaveSeconds = 0.75f;

}  // namespace

GoalPanel& GoalPanel::Build(Object& root) {
    GoalPanel& panel = root.Add<GoalPanel>();
    root.Add<CanvasGroup>().blocksRaycasts = false;
    panel.imageBackground = AddUi<Box>(root, "Backdrop", Place::Fill(), Palette::Shade);
    panel.imageBackground->SetEnabled(false);

    const auto card = Kit::Card(root, "Goal", CardSize).Hidden();
    panel.container = card.Root().Add<CanvasGroup>();
    panel.leaving = card.Root().Add<DeclaredOverlap>();
    panel.leaving->overTheScene = true;
    panel.leaving->SetEnabled(false);
    // It waits for play over the room, whose enemies are under way from the start and roam under it.
    card.Root().Add<DeclaredOverlap>().overWhatMovesInTheScene = true;
    Kit::Ribbon(card, "Title", Translate("Goal")).Size(300, 104).At(Anchor::Top);
    Kit::Icon(card, "Padlock", "icons/padlock", 136).At(Anchor::Center, -96, -14);
    // Stays empty until a goal is written, which Leave relies on to tell that there is nothing to
    // name.
    panel.goalText = Kit::Text(card, "Value", "", Type::Plain(120)).Size(210, 150).At(Anchor::Center, 80, -18);
    return panel;
}

void GoalPanel::Present() {
    ResetCard();
    container->object.SetActive(CurrentLevel::Get() == 1);
    // The last fade left the backdrop transparent, so its colour is restored before it fades
    // again.
    imageBackground->color = Palette::Shade;
    imageBackground->SetEnabled(true);
    Tweens::Fade(*imageBackground, 0, BackdropSeconds).OnComplete(*this, [this] {
        imageBackground->SetEnabled(false);
    });
}

void GoalPanel::Leave() {
    // A mini-game may have no lock to name.
    if (goalText->Text().empty()) return Dismiss();
    ResetCard();
    // Past the first level Present keeps the card hidden, so it first appears here, on its way
    // out.
    container->object.SetActive(true);
    imageBackground->SetEnabled(false);
    leaving->SetEnabled(true);
    Tweens::Fade(*container, 0, LeaveSeconds);
    // On a root 1920 high this is (1920 - 270) / 2 = 825, where a card placed from the centre
    // touches the top edge.
    Tweens::AnchoredMoveY(container->rect, (rect.Height() - CardSize.y) / 2, LeaveSeconds)
        .SetEase(Ease::InBack)
        .OnComplete(*this, [this] { Dismiss(); });
}

void GoalPanel::Dismiss() {
    ResetCard();
    container->object.SetActive(false);
    imageBackground->SetEnabled(false);
}

// The tweens are stopped before the values are set, or a running fade or move would overwrite
// them.
void GoalPanel::ResetCard() {
    Tweens::Kill(*container);
    Tweens::Kill(container->rect);
    leaving->SetEnabled(false);
    container->alpha = 1;
    container->rect.SetAnchoredPosition(CardPlace);
}

}  // namespace Gonflo
