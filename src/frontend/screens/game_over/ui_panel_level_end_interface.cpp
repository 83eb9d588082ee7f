/*
 * Shared course of a level-end panel: the result picks the button colours and the hook that a
 * subclass overrides, while showing and hiding act on the container and the selected button group
 * together.
 */
#include "frontend/screens/game_over/ui_panel_level_end_interface.h"

#include "frontend/screens/game_over/ui_button_next_level.h"
#include "frontend/widgets/ui_bandeau_success_game_over.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float BannerSeconds = 0.5f;
constexpr float GlintDistance = 1000;

}  // namespace

void UIPanelLevelEndInterface::OnLevelCompleted(int, bool success, int) {
    if (success) {
        selectedRevivePanel->Setup();
        OnSuccess();
    } else {
        // Colours come before the hook, which may open the panel at once.
        selectedRevivePanel->SetupGameOverColor();
        OnGameOver();
    }
}

void UIPanelLevelEndInterface::Setup() {
    selectedRevivePanel->Hide();
    container->Hide();
}

void UIPanelLevelEndInterface::DoAnimPanel() {
    container->Show();
    uiBandeau->Enter(BannerSeconds, Ease::OutBack, GlintDistance);
    selectedRevivePanel->Show();
}

}  // namespace Gonflo
