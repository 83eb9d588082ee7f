#include "frontend/screens/offers/pre_level_boosters.h"

#include "engine/core/time/time.h"
#include "engine/ui/layout_check.h"
#include "framework/components/timer_countdown.h"
#include "framework/events/game_events.h"
#include "framework/localization/inflate_x2_localization.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/canvas_order.h"
#include "frontend/screens/hud/hud_layout.h"
#include "frontend/screens/hud/over_the_travelling_scene.h"
#include "frontend/screens/hud/rises_clear_before_play.h"
#include "frontend/screens/hud/ui_button_start.h"
#include "frontend/screens/menu_manager.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/score/current_level.h"
#include "minigames/base/mini_game_level.h"
#include "publisher/publisher.h"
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
/// Over the prompt to play, or over the two buttons that some cohorts have in its place.
constexpr float OverPrompt = 150;
constexpr float OverButtons = 360;
constexpr Vec2 OfferSize{540, 140};
/// How far it stands clear of what it rises out of the way of.
constexpr float Clearance = 12;

}  // namespace

PreLevelBoosters& PreLevelBoosters::Build(Object& root) {
    auto& offer = root.Add<PreLevelBoosters>();
    Kit::Canvas(root, CanvasOrder::Scene);
    offer.container = AddUi(Kit::SafeArea(root), "Offer");
    offer.container->SetActive(false);
    // It stands over the prompt to play while the opening pan passes the rooms above, and their enemies, under it: it
    // is offered for the room that the pan comes to.
    OverTheTravellingScene::AddTo(*offer.container);
    // The camera comes to rest on the first room: whatever then lies still under the offer, or comes there later,
    // sends it up out of its way. The room's enemies are under way from the start,
    // and roam under it as under a passing notice.
    offer.container->Add<DeclaredOverlap>().overWhatMovesInTheScene = true;
    offer.rises = RisesClearBeforePlay::AddTo(
        *offer.container, [&offer] { return offer.Taken(); }, Clearance);
    // The label starts as the booster's name, so that the button is laid out for words, and is completed as it starts.
    auto button = Kit::VideoButton(*offer.container, "DoubleInflation", Translate("INFLATE SPEED"), Theme::Tone::Pink);
    button.Fill().OnClick(offer, &PreLevelBoosters::OnClickedX2Inflation);
    button->object.Add<InflateX2Localization>().label = button->label;
    // The offer hurries the player along: five minutes, afresh each time it is shown. It stands just above the
    // button, clear of its words.
    auto hurry = Kit::TimerPill(*offer.container, "EndsIn").Size(200, 60).At(Anchor::TopRight, -56, 44);
    hurry->label->object.Add<TimerCountdown>();

    Framework::Events().onGameManagerStarted.Listen(offer, &PreLevelBoosters::OnGameManagerStarted);
    Framework::Events().gameHasStartedEvent.Listen(offer, &PreLevelBoosters::OnGameHasStarted);
    return offer;
}

void PreLevelBoosters::OnGameHasStarted(bool started) {
    if (started) container->SetActive(false);
}

void PreLevelBoosters::OnGameManagerStarted() {
    const UIButtonStart* start = UIButtonStart::Instance();
    lift = start && start->IsButtonShown() ? OverButtons : OverPrompt;
    RectOf(*container).SetPlace(Place::At(HudLayout::StartAnchor, 0, lift).Size(OfferSize));
    rises->SetHome(RectOf(*container).AnchoredPosition());
    container->SetActive(IsOffered());
}

std::vector<Rect> PreLevelBoosters::Taken() const {
    std::vector<Rect> taken;
    for (const LayoutCheck::Box& box : LayoutCheck::Boxes())
        if (!box.object->IsUnder(*container) && !(box.inScene && box.kind == LayoutCheck::Box::Kind::Picture) &&
            !(box.inScene && DeclaredOverlap::MovesAmongTheScene(*box.object)))
            taken.push_back(box.rect);
    return taken;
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
    // Nothing else shows it before the first balloon.
    if (MenuManager* menus = MenuManager::Instance()) menus->DOCongratsLONG(Translate("Inflate x2!"));
    GameStats::DoubleInflationUsed();
    GameGlobalStats::OnX2InflationUsed();
}

}  // namespace Gonflo
