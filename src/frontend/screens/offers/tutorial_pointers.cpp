#include "frontend/screens/offers/tutorial_pointers.h"

#include "engine/storage/prefs.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout_check.h"
#include "frontend/widgets/pointing_hand.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* PointerShownKey = "SurvivalButtonTutorialUIRoot";
constexpr float HandTurn = 120;

}  // namespace

void SurvivalButtonTutorialUIRoot::AddTo(Control& button, int levelCap) {
    if (!ABTestHandlerSO::Instance().NEW_SURVIVAL || Prefs::GetInt(PointerShownKey, -1) > 0 ||
        CurrentLevel::Get() < levelCap)
        return;
    // It counts as shown from now on, pressed or not.
    Prefs::SetInt(PointerShownKey, 1);
    auto& pointer = button.object.AddChild("Pointer").Add<SurvivalButtonTutorialUIRoot>();
    // The button is a tab on the bottom edge, so the hand comes from above.
    RectOf(pointer.object).transform.SetLocalAngle(HandTurn);
    // It points at the whole tab, whose badge is the tab's own as well.
    AddPointingHand(pointer.object).Require<DeclaredOverlap>().over = button.object;
    button.released.Subscribe(pointer, [&pointer] { pointer.object.Destroy(); });
}

void TutorialLabelSelector::OnEnable() {
    const bool isShown = !GlobalVariables::Instance().IsMiniGameMode();
    const bool isUpdated = ABTestHandlerSO::Instance().tutorialSettings.UseTapAndHold;
    defaultLabel->SetActive(isShown && !isUpdated);
    updatedLabel->SetActive(isShown && isUpdated);
}

}  // namespace Gonflo
