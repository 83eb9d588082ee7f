#include "frontend/screens/hud/hud_helpers.h"

#include "engine/platform/clock.h"
#include "engine/render/material.h"
#include "engine/ui/graphics/label.h"
#include "framework/injection/project_context.h"
#include "framework/ui/ui_frame.h"
#include "framework/utility/packed_prefs.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/tutorials/in_game_tutorial_popup.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// In Unix seconds.
constexpr const char* NextSurvivalUnlockKey = "NEXT_SURVIVAL_UNLOCK";

}  // namespace

void FullScreenProgressBar::UpdateProgress(float progress) {
    for (const auto& material : materials) material->SetFloat("_CurrentProgress", progress);
}

void HideWhenSurvivalDisabled::Awake() {
    const std::int64_t unlockAt = Framework::PackedPrefs::GetLong(NextSurvivalUnlockKey, -1);
    if (!ABTestHandlerSO::Instance().NEW_SURVIVAL || Clock::UnixSeconds() < unlockAt) object.SetActive(false);
}

void HideIfTutorialIsOpen::Update() {
    const GameManager* game = GameManager::Instance();
    const bool panning = game && game->InOpeningPan();
    object.Require<Engine::Label>().SetEnabled(!panning &&
                                               !Framework::Resolve<Framework::UIFrame>().IsOpen<InGameTutorialPopup>());
}

}  // namespace Gonflo
