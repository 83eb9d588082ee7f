/*
 * Settles whether the banner shows, on the map and in mini games, and offers to remove it for a
 * rewarded video. The conditions are read from the shared test handler, so a removal is recorded
 * there as well as carried out. On the map the home screen is also told how much room to leave.
 */
#include "economy/ad_offers/banner_placement.h"

#include "framework/localization/qz_localization_manager.h"
#include "frontend/sagamap/home_screen.h"
#include "progression/corner_mark.h"
#include "publisher/publisher.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float LeastLiftOverBanner = 150;

}  // namespace

BannerRemoveRV& BannerRemoveRV::Build(Object& root) {
    auto& offer = root.Add<BannerRemoveRV>();
    const auto button = Kit::SideWidget(root, "RemoveBanner", "icons/no_banner", Tone::Purple, Translate("Banner"))
                            .OnClick(offer, &BannerRemoveRV::OnClickRV);
    AddCornerMark(*button->body, "Video", "glyphs/play", Palette::Pink);
    return offer;
}

// Checked each time the offer is enabled; it switches itself off at once if the test lacks it or
// there is no banner to remove.
void BannerRemoveRV::OnEnable() {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    if (!hub.bannerAd.RemoveBannerRV || !hub.showBannerLogic.SHOW_BANNER()) object.SetActive(false);
}

void BannerRemoveRV::OnClickRV() {
    // A video that earns nothing changes nothing, and the offer stays.
    const auto remove = [this](bool earned) {
        if (earned) RemoveBanner();
    };
    QZKelda::ShowRewardedVideo(*this, remove, "RemoveBanner");
}

void BannerRemoveRV::RemoveBanner() {
    ABTestHandlerSO::Instance().showBannerLogic.FORCE_DISABLE = true;
    Publisher::Instance().HideBanner();
    // Follows the hiding, so that the height is taken again once the banner has been told to go.
    QZKelda::Instance()->RefreshBannerHeight();
    object.SetActive(false);
}

SagaMapShowBannerLogic::SagaMapShowBannerLogic(HomeScreen& home) : home(home) {}

void SagaMapShowBannerLogic::Start() {
    Check();
    // Once more, after whatever else the scene's start steps do to the banner.
    CallAfter(*this, 0, [this] { Check(); });
}

// Hides the banner only if both conditions fail; the in-game-only test keeps it on the map by
// itself. Running it twice is harmless, as it just repeats the same request.
void SagaMapShowBannerLogic::Check() {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    if (!hub.showBannerLogic.SHOW_BANNER() && !hub.hideBannerInGameOnly.ACTIVATED())
        return Publisher::Instance().HideBanner();
    Publisher::Instance().ShowBanner();
    // A banner 90 high still lifts the screen by 150, while one of 180 lifts it by 180.
    home->KeepClearOfBanner(std::max(QZKelda::Instance()->BannerHeight(), LeastLiftOverBanner));
}

// Shows the banner only when the test is active and a mini game is running. Otherwise it leaves
// the banner as it is and does not hide it.
void ShowBannerWithConditions::Start() {
    if (ABTestHandlerSO::Instance().hideBannerInGameOnly.ACTIVATED() && GlobalVariables::Instance().IsMiniGameMode())
        Publisher::Instance().ShowBanner();
}

}  // namespace Gonflo
