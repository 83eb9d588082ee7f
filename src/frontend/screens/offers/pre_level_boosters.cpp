#include "frontend/screens/offers/pre_level_boosters.h"

#include "engine/core/time/time.h"
#include "engine/ui/layout_check.h"
#include "framework/components/timer_countdown.h"
#include "framework/events/game_events.h"
#include "framework/localization/inflate_x2_localization.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/canvas_order.h"
#include "frontend/screens/hud/aside_while_travelling.h"
#include "frontend/screens/hud/hud_layout.h"
#include "frontend/screens/hud/texts/clear_of_the_scene.h"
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
/// Where what the room shows under it would lie under the offer, it rises by steps towards the top bar, and stands
/// so far clear of it.
constexpr float RiseStep = 20;
constexpr int RiseSteps = 40;
constexpr float Clearance = 12;
constexpr float LookSeconds = 0.25f;

}  // namespace

PreLevelBoosters& PreLevelBoosters::Build(Object& root) {
    auto& offer = root.Add<PreLevelBoosters>();
    Kit::Canvas(root, CanvasOrder::Scene);
    offer.container = AddUi(Kit::SafeArea(root), "Offer");
    offer.container->SetActive(false);
    // It stands over the prompt to play, and goes aside with it while the opening pan passes the rooms above, and
    // their enemies, under it: it is offered for the room that the pan comes to.
    AsideWhileTravelling::AddTo(*offer.container);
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
    container->SetActive(IsOffered());
}

void PreLevelBoosters::LateUpdate() {
    // The camera comes to rest on the first room, whose enemies stand still until play starts, and what the top bar
    // shows comes back: whatever then lies under the offer, or comes there later, sends it up out of its way.
    const GameManager* game = GameManager::Instance();
    if (!container->ActiveSelf() || !game || game->InOpeningPan() || game->InTransition()) return;
    // Reading all that is shown takes a good part of a frame, and before play hardly anything moves.
    sinceLook += Time::UnscaledDelta();
    if (sinceLook < LookSeconds) return;
    sinceLook = 0;
    const std::vector<Rect> taken = Taken();
    const Rect shown = RectOf(*container).ScreenRect();
    if (std::ranges::any_of(taken, [&](const Rect& other) { return other.Overlaps(shown); })) PlaceClearOf(taken);
}

std::vector<Rect> PreLevelBoosters::Taken() const {
    std::vector<Rect> taken;
    for (const LayoutCheck::Box& box : LayoutCheck::Boxes())
        if (!box.object->IsUnder(*container) && !(box.inScene && box.kind == LayoutCheck::Box::Kind::Picture))
            taken.push_back(box.rect);
    return taken;
}

void PreLevelBoosters::PlaceClearOf(std::span<const Rect> taken) {
    const RectTransform& area = RectOf(*container->Parent());
    const Rect local = area.LocalRect();
    // The heights are counted from the middle of the safe area, as the offer's own place is from its anchor.
    const float home = (HudLayout::StartAnchor.y - 0.5f) * local.Size().y;
    std::vector<float> heights;
    for (int step = 0; step <= RiseSteps; ++step) heights.push_back(home + lift + RiseStep * float(step));
    const std::optional<float> clear =
        ClearOfTheScene::FirstClearHeight(area, heights, OfferSize + Vec2(0, 2 * Clearance), taken);
    const float y = clear ? *clear - home : lift;
    RectOf(*container).SetPlace(Place::At(HudLayout::StartAnchor, 0, y).Size(OfferSize));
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
