#include "frontend/screens/offers/pre_level_boosters.h"

#include "framework/events/game_events.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/canvas_order.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/score/current_level.h"
#include "minigames/base/mini_game_level.h"
#include "publisher/publisher.h"
#include "startup/ads/bottom_banner_helper.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/telemetry/game_global_stats.h"
#include "startup/telemetry/game_stats.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int BoostedRatio = 2;
/// Just over the upgrades.
constexpr float HeightOverBanner = 380;

}  // namespace

PreLevelBoosters& PreLevelBoosters::Build(Object& root) {
    auto& offer = root.Add<PreLevelBoosters>();
    Kit::Canvas(root, CanvasOrder::Scene);
    offer.container =
        AddUi<BottomBannerHelper>(Kit::SafeArea(root), "Offer", Place::Bottom().Size(620, 140), HeightOverBanner)
            .object;
    offer.container->SetActive(false);
    Kit::VideoButton(*offer.container, "DoubleInflation", QZLocalizationManager::Translate("Inflate x2"),
                     Theme::Tone::Pink)
        .Fill()
        .OnClick(offer, &PreLevelBoosters::OnClickedX2Inflation);

    Framework::Events().onGameManagerStarted.Listen(offer, [&offer] { offer.container->SetActive(IsOffered()); });
    Framework::Events().gameHasStartedEvent.Listen(offer, [&offer](bool started) {
        if (started) offer.container->SetActive(false);
    });
    return offer;
}

bool PreLevelBoosters::IsOffered() {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    const std::int64_t sinceFirst = std::int64_t(CurrentLevel::Get()) - hub.PRE_LEVEL_BOOSTER_FIRST_LEVEL;
    if (!hub.PRE_LEVEL_BOOSTER || sinceFirst < 0) return false;
    if (hub.PRE_LEVEL_BOOSTER_FREQUENCY != 0 && sinceFirst % hub.PRE_LEVEL_BOOSTER_FREQUENCY != 0) return false;
    if (const auto* game = FindInScene<MiniGameLevel>(); game && !game->usePreBoosters) return false;
    return Publisher::Instance().IsRewardedVideoAvailable() &&
           GlobalVariables::Instance().preLevelBoosterInflationRatio <= 1;
}

void PreLevelBoosters::OnClickedX2Inflation() {
    const auto onDone = [this](bool isSuccess) {
        if (isSuccess) ClaimDoubleInflation();
    };
    QZKelda::ShowRewardedVideo(*this, onDone, "OnClickedX2Inflation");
}

void PreLevelBoosters::ClaimDoubleInflation() {
    container->SetActive(false);
    GlobalVariables::Instance().preLevelBoosterInflationRatio = BoostedRatio;
    GameStats::DoubleInflationUsed();
    GameGlobalStats::OnX2InflationUsed();
}

}  // namespace Gonflo
