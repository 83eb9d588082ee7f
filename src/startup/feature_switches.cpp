/*
 * Applies A/B test values to pieces of UI at the moment each is enabled. For the variant switches,
 * `Chosen` supplies an index and `VariantSwitch::OnEnable` activates the variant at that index and
 * deactivates the others. The loading screen takes its index from `Prefs`, where a handler stores
 * it once the tests are initialised.
 */
#include "startup/feature_switches.h"

#include "engine/storage/prefs.h"
#include "engine/ui/graphics/image.h"
#include "startup/boot/so.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* LoadingScreenKey = "loadingScreenType";
constexpr int TopBorderWithBackground = 0;
constexpr int TopBorderBare = 1;
constexpr float MovesOnBackgroundY = -78;

}  // namespace

void VariantSwitch::OnEnable() {
    const int chosen = Chosen();
    for (int index = 0; index < int(variants.size()); ++index) variants[index]->SetActive(index == chosen);
}

int CloseMiniGamesSwitch::Chosen() const {
    return ABTestHandlerSO::Instance().miniGamesPopup.closeType;
}

int PowerupBtnsSwitch::Chosen() const {
    return ABTestHandlerSO::Instance().uiPowerups.PowerupButtonsType;
}

int UpgradeBtnsSwitch::Chosen() const {
    return ABTestHandlerSO::Instance().quickWinsV1.UpgradeButtonsType;
}

void LoadingScreensSwitch::OnEnable() {
    // The handler only stores the value; the variant already on show stays until the next
    // `OnEnable`.
    SO::OnABTestInitializedEvent().Subscribe(
        *this, [] { Prefs::SetInt(LoadingScreenKey, ABTestHandlerSO::Instance().loadingScreen.loadingScreenType); });
    VariantSwitch::OnEnable();
}

void LoadingScreensSwitch::OnDisable() {
    SO::OnABTestInitializedEvent().Unsubscribe(*this);
}

int LoadingScreensSwitch::Chosen() const {
    return Prefs::GetInt(LoadingScreenKey);
}

void GameBGSwitch::OnEnable() {
    if (bgImages.empty()) return;
    const std::vector<int>& allowed = ABTestHandlerSO::Instance().gameBG.bgList;
    // `bgList` holds indexes into `bgImages`. With three images and {1, 5} allowed, a pick of 5 is
    // out of range and becomes 0.
    const int index = allowed.empty() ? 0 : Random::Shared().Pick(allowed);
    const std::string& art = bgImages[index >= 0 && index < int(bgImages.size()) ? index : 0];
    image->SetArt(art);
    // Set both ways, since an earlier choice without a picture may have switched the image off.
    image->SetEnabled(!art.empty());
}

void LevelInPlaySwitch::OnEnable() {
    object.SetActive(ABTestHandlerSO::Instance().topBorder.showLevel);
}

void TopBorderScreensSwitch::OnEnable() {
    const int type = ABTestHandlerSO::Instance().topBorder.topborderType;
    // A type other than these two leaves the background and the moves as they are.
    if (type == TopBorderWithBackground) {
        movesContainer->SetAnchoredPosition({movesContainer->AnchoredPosition().x, MovesOnBackgroundY});
        background->SetActive(true);
    } else if (type == TopBorderBare) {
        background->SetActive(false);
    }
}

}  // namespace Gonflo
