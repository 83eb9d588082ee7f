/*
 * Runs the screen shown after a win, from the stars and the two buttons to the step that closes
 * it. Opening fits the foot above the banner, pops the buttons in and, for a timed level, plays
 * the stars. Next and the watched video both put the game back in normal mode where the switches
 * allow it, then usually go on to a progress popup whose callback closes the screen. The video
 * first sends the extra coins to the leaderboard and waits for its callback. Visibility is undone
 * at each opening, because those paths hide parts of the screen.
 */
#include "frontend/screens/win/level_win_screen.h"

#include "competitions/leaderboard/fake_leaderboard.h"
#include "economy/currency/currency_counters.h"
#include "economy/currency/reward_manager.h"
#include "economy/currency/skip_it_component.h"
#include "economy/shop/progression/skin_progression_popup.h"
#include "engine/tween/tweens.h"
#include "framework/events/game_events.h"
#include "framework/injection/auto_injector.h"
#include "framework/injection/di_container.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/signals/signal_hub.h"
#include "framework/ui/ui_frame.h"
#include "frontend/widgets/buttons/button_animation.h"
#include "frontend/widgets/buttons/button_scale_anim.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/flow/score/forced_level.h"
#include "gameplay/timed/time_level_counter.h"
#include "minigames/carousel/mini_games_carousel_manager.h"
#include "startup/ads/bottom_banner_helper.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/telemetry/qz_analytics.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float FirstStarDelay = 0.2f;
constexpr float StarInterval = 0.4f;
/// The first level that counts towards unlocking mini-games.
constexpr int FirstMiniGameProgressLevel = 2;
/// The foot of the screen, from the top of the coins earned to the foot of Next, from the middle.
constexpr float FootTop = -365;
constexpr float FootBottom = -877;
/// Kept between Next and the banner.
constexpr float BannerGap = 24;

}  // namespace

LevelWinScreen& LevelWinScreen::Build(Object& root) {
    // The frame makes its screens at any time, and this one needs services.
    root.Add<Framework::AutoInjector>();
    auto& screen = root.Add<LevelWinScreen>();

    // Between the top bar and the leaderboard's ribbon, on the shortest screen too.
    screen.starsContainer = AddUi(root, "Stars", Place::Center(0, 688).Size(420, 160));
    screen.starsContainer->Add<LaidOutFace>().what = "the stars";
    for (const Vec2& spot : {Vec2(-140, -6), Vec2(0, 12), Vec2(140, -6)}) {
        // Each star is a child of an empty one, so hiding a star that was not won leaves its empty
        // place in view.
        const auto place = Kit::Icon(*screen.starsContainer, "Place", "icons/star_empty", 136);
        screen.starsList.emplace_back(
            Kit::Icon(place.At(Anchor::Center, spot.x, spot.y), "Star", "icons/star", 136).Root());
    }

    screen.foot = Kit::Group(root, "Foot").Root();
    screen.earned = EarnedCounter::Build(AddUi(*screen.foot, "Earned", Place::Center(0, -425).Size(600, 120)));
    screen.buttons = Kit::Group(*screen.foot, "Buttons").Root();
    screen.claim5Button =
        SkipItComponent::Build(AddUi(*screen.buttons, "ClaimOffer", Place::Center(0, -610).Size(660, 180)),
                               {"Claim", fmt::format("{} ×{}", Translate("Claim"), ClaimMultiplier), "level_end_rv",
                                TransactionPlacement::level_end_rv});
    // The claim hangs on the video's callback, not on a click, so pressing the offer pays nothing
    // by itself.
    screen.claim5Button->onRvWatchCallback.Subscribe(screen, &LevelWinScreen::Claim5xReward);
    screen.claim5Button->rvButton->object.Add<AnimButton>();
    screen.nextButton = Kit::Button(*screen.buttons, "Next", Translate("Next"), Tone::Blue)
                            .Size(400, 144)
                            .At(Anchor::Center, 0, -805)
                            .OnClick(screen, &LevelWinScreen::OnNextButtonClicked)
                            .Root();
    // One press is all that it takes, and a second in the same moment would be a second claim.
    screen.nextButton->Add<ButtonAnimation>();

    screen.skinProgressionPopup = SkinProgressionPopup::Build(AddUi(root, "SkinProgression"));
    return screen;
}

// Both pointers are null until this has run; the hub is checked before use, the frame is not.
void LevelWinScreen::Inject(Framework::Injector& in) {
    in(uiFrame);
    in(signalHub);
}

void LevelWinScreen::OnCreated() {
    // Follows changes of the banner's height from creation on; OnOpening also applies the height
    // of the moment.
    if (signalHub) signalHub->Get<BottomBannerHeight>().AddListener(*this, &LevelWinScreen::KeepClearOfBanner);
}

// Squeezes the foot between a fixed top and the banner. With a half height of 960 there are 83
// units under the foot, so a banner of 150 needs a lift of 150 + 24 - 83 = 91, and the scale
// becomes (512 - 91) / 512, about 0.82.
void LevelWinScreen::KeepClearOfBanner(float height) {
    // The foot keeps its top under the leaderboard, and shrinks towards it as far as the banner needs.
    const float halfHeight = object.Get<RectTransform>()->LocalRect().Size().y / 2;
    // Never below zero: a low banner must not stretch the foot beyond its full size.
    const float lift = std::max(0.f, height + BannerGap - (halfHeight + FootBottom));
    const float scale = (FootTop - FootBottom - lift) / (FootTop - FootBottom);
    foot->transform.SetLocalScale(scale);
    // Scaling about the middle of the screen would also pull the top up, from -365 to about -300
    // at a scale of 0.82. Moving the foot down by the difference, about 65, puts it back.
    foot->Get<RectTransform>()->SetAnchoredPosition({0, FootTop * (1 - scale)});
}

void LevelWinScreen::OnOpening() {
    if (const QZKelda* ads = QZKelda::Instance()) KeepClearOfBanner(ads->BannerHeight());
    // An earlier claim or progress popup left the buttons and the earned coins hidden.
    buttons->SetActive(true);
    earned->object.SetActive(true);
    Kit::PopIn(earned->object, {.fromScale = 0, .delay = 0.1f});
    Kit::PopIn(claim5Button->object, {.fromScale = 0, .delay = 0.2f});
    Kit::PopIn(*nextButton, {.fromScale = 0, .delay = 0.3f});

    // Set before the next condition, which reads it back to decide whether there are stars to
    // play.
    starsContainer->SetActive(GlobalVariables::Instance().IsNormalMode() && TimeLevelCounter::ReplacesMoves());
    if (const TimeLevelCounter* timer = TimeLevelCounter::Instance(); timer && starsContainer->ActiveSelf())
        ShowStars(timer->StarIndex());
}

// An index of 1 shows the first two stars, and a negative one shows none. The scale of 0 keeps
// them unseen until PlayStars pops each in turn.
void LevelWinScreen::ShowStars(int index) {
    for (int i = 0; i < std::ssize(starsList); ++i) {
        starsList[i]->SetActive(i <= index);
        starsList[i]->transform.SetLocalScale(0);
    }
    StartRoutine(PlayStars());
}

// With three stars the pops start after about 0.2, 0.6 and 1 s. It walks over the stars that were
// not won too, which stay inactive.
Routine LevelWinScreen::PlayStars() {
    co_await RealSeconds(FirstStarDelay);
    for (Object* star : starsList) {
        Kit::PopIn(*star, {.fromScale = 0});
        co_await RealSeconds(StarInterval);
    }
}

// A bonus level has no progress to show, so the screen closes at once.
void LevelWinScreen::OnNextButtonClicked() {
    LeaveMiniGame();
    if (GlobalVariables::Instance().inBonusLevel)
        UI_Close();
    else
        OpenSkinProgressPopup();
}

void LevelWinScreen::Claim5xReward() {
    // Hidden first, so that Next cannot be pressed while the stars fly and lead to the progress
    // popup a second time.
    buttons->SetActive(false);
    QZAnalytics::TrackCustomEvent("RV_Watched", Json::Object({{"source", "Level_End"}}), "custom");

    RewardManager& rewards = *RewardManager::Instance();
    // The multiplier includes the share already counted in the coins earned, so only four more are
    // added: 30 coins earned bring 120 extra. A fraction is cut off, not rounded.
    const int extra = TruncateToInt(double(ClaimMultiplier - 1) * rewards.coinsEarned);
    uiFrame->GetScreen<FakeLeaderboard>()->MoveStarsFromX5ToLeaderboard(extra, *rewards.coinDestination,
                                                                        [screen = Ref<LevelWinScreen>(this)] {
                                                                            // The callback may come after the screen is gone,
                                                                            // hence the Ref in place of a bare pointer.
                                                                            if (!screen) return;
                                                                            LeaveMiniGame();
                                                                            screen->OpenSkinProgressPopup();
                                                                        });
    // LeaveMiniGame sets the mode to normal, so this tells a mini-game apart only as long as the
    // callback above has not run.
    const bool normal = GlobalVariables::Instance().IsNormalMode();
    rewards.AddMultiplierCoins(extra, {TransactionPlacement::level_end_rv,
                                       normal ? TransactionSubPlacement::normal : TransactionSubPlacement::mini_games});
    earned->SetMultiplier(ClaimMultiplier);
}

// The common end of both buttons. It shows either the mini-game progress or the skin progress, and
// hands each the same callback to close this screen.
void LevelWinScreen::OpenSkinProgressPopup() {
    buttons->SetActive(false);
    earned->object.SetActive(false);
    // Needs the test to be active and a current level of at least 3, as 3 - 1 is the first level
    // that counts.
    const bool showsMiniGameProgress = ABTestHandlerSO::Instance().miniGamesProgressionAtEnd.ACTIVATED() &&
                                       CurrentLevel::Get() - 1 >= FirstMiniGameProgressLevel;
    const auto close = [screen = Ref<LevelWinScreen>(this)] {
        if (screen) screen->UI_Close();
    };
    if (!showsMiniGameProgress) return skinProgressionPopup->Show(close);

    // Moves the progress on before the carousel is shown; every pass through here counts once.
    MiniGamesCarouselManager::IncreaseProgression();
    MiniGamesCarouselManager::Instance()->Show(close, {.progression = true});
    Framework::Events().skinProgressionOnOpen.Raise();
}

// Where mini-games are started from inside the level scene, the next level is the player's own again.
void LevelWinScreen::LeaveMiniGame() {
    const ABTestHandlerSO& switches = ABTestHandlerSO::Instance();
    // With both switches off, the forced level and the game mode stay as they are.
    if (!switches.MINIGAMES_BUTTON_INGAME && !switches.miniGamesBadgeInGame.ACTIVATED()) return;
    ForcedLevel::Set(ForcedLevel::None);
    GlobalVariables::Instance().gameMode = EGameMode::NORMAL_MODE;
}

}  // namespace Gonflo
