/*
 * Builds the card that shows the running quest, the chain of rewards and the booster offer, and
 * redraws it from the quests manager's state. Build makes the widgets and stores references to
 * them; the later methods change what those widgets show. While the screen is open, OnUpdated
 * leads to UpdateState, which redraws the quest and restarts the progress routine. That routine
 * ends by opening the reward popup if the quest is complete. Closing the popup claims the reward,
 * which raises OnUpdated again and so brings in the next quest.
 */
#include "progression/quests/quests_screen.h"

#include "economy/rewards/daily/reward_popups.h"
#include "engine/ui/ui.h"
#include "framework/injection/project_context.h"
#include "framework/tweens/mb_transform_tweens.h"
#include "framework/tweens/mb_tween_animation.h"
#include "framework/ui/transitions.h"
#include "framework/ui/ui_frame.h"
#include "progression/quests/quest_reward_item.h"
#include "progression/quests/stelm_quests_manager.h"
#include "progression/time_left.h"
#include "publisher/publisher.h"
#include "theme/kit.h"
#include "theme/widgets/tall_growth.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float OpeningDelay = 0.5f;
constexpr float CardFromScale = 0.6f;
constexpr float CardGrowSeconds = 0.3f;
// The bar's speed is in balloons, not in shares of the bar: a gain of 5 takes about half a second
// whatever the quest's total.
constexpr float BalloonsPerSecond = 10;
constexpr const char* BoosterPlacement = "quests_booster";
constexpr Vec2 CardSize{940, 1380};
/// How far below the card's top edge the quest's balloon, the words under it and the chain of rewards stand, and how
/// much of the height that a tall screen adds each moves down by: the balloon's glow grows by the difference between
/// the shares of the balloon and of the words.
constexpr float BalloonDepth = 385, DescriptionDepth = 625, ProgressDepth = 750, ChainDepth = 940;
// The shares rise from top to bottom, so the parts keep their order and the gaps between them
// widen. With 200 units of extra height they move down by 70, 120, 144 and 170.
constexpr float BalloonShare = 0.35f, DescriptionShare = 0.6f, ProgressShare = 0.72f, ChainShare = 0.85f;
constexpr float GlowSize = 500;

StelmQuestsManager& Quests() {
    return *StelmQuestsManager::Instance();
}

Framework::UIFrame& Frame() {
    return Framework::Resolve<Framework::UIFrame>();
}

}  // namespace

QuestsScreen& QuestsScreen::Build(Object& root) {
    auto& screen = root.Add<QuestsScreen>();
    Object& stage = Kit::Group(root, "Stage");
    const auto popup = Kit::Popup(stage, "Quests", CardSize, Tone::Purple);
    popup->AddClose().clicked.Subscribe(screen, &QuestsScreen::UI_Close);
    screen.card = popup.Root();
    // The card grows into view as it opens, and is gone at once when it closes.
    auto& grow = MBTweenScale::PopIn(*screen.card, CardFromScale, CardGrowSeconds);
    auto& entrance = root.Add<MBTweenAnimation>();
    entrance.tweens.push_back({.tween = grow, .isForwardOnlyTween = true});
    root.Add<Framework::TweenUITransition>().animation = entrance;
    // Needs screen.card, which the quest's parts hang from. It also has to come before TallGrowth
    // is added below, because Spread dereferences those parts and the chain.
    screen.BuildQuest();

    const auto chain = Kit::Row(popup, "Chain", 22).Size(860, 200).At(Anchor::Top, 0, -ChainDepth);
    screen.chain = chain.Root();
    // One item for each quest, in the order of the settings, so that UpdateRewards can use the
    // same index for both lists.
    for (std::size_t i = 0; i < Quests().Settings().quests.size(); ++i)
        screen.rewardItems.emplace_back(QuestRewardItem::Build(chain));
    screen.BuildBooster();
    // The card takes the height that a tall screen adds, and the quest spreads over it.
    stage.Add<TallGrowth>(TallGrowth::Options{.room = RectOf(root),
                                              .width = CardSize.x,
                                              .most = 1,
                                              .height = CardSize.y,
                                              .stretched = [ref = Ref(screen)](float more) { ref->Spread(more); }});
    return screen;
}

// Works from the base depths, not from where the parts stand now, so repeated calls don't add up.
// With `more` at 200 the balloon's depth goes from 385 to 455 and the description's from 625 to
// 745.
void QuestsScreen::Spread(float more) {
    const auto lower = [more](Object& object, float depth, float share, float x = 0) {
        RectTransform& rect = RectOf(object);
        // A depth counts downwards, hence the minus. The place is built anew, so the current size
        // is handed over with it.
        rect.SetPlace(Place::Top(x, -(depth + share * more)).Size(rect.Size()));
    };
    RectOf(*card).SetHeight(CardSize.y + more);
    lower(*balloon, BalloonDepth, BalloonShare);
    // The gap between balloon and words widens by 0.25 * more. The glow's radius takes up that
    // gain, so its diameter grows by twice as much: for 200 that is 100, and 600 / 500 gives a
    // scale of 1.2.
    const float glow = 1 + 2 * (DescriptionShare - BalloonShare) * more / GlowSize;
    // The scale sits on the parent, so the emblem and the size label grow along with the glow.
    balloon->transform.SetLocalScale(Vec3(glow, glow, 1));
    lower(questDescription->object, DescriptionDepth, DescriptionShare);
    // Repeats the sideways offset from BuildQuest, which the default of 0 would undo.
    lower(progress->object, ProgressDepth, ProgressShare, -25);
    lower(*chain, ChainDepth, ChainShare);
}

// Texts and icons start empty here and are filled by UpdateQuest. The depths are the ones that
// Spread starts from, so a change to the layout has to go through the shared constants.
void QuestsScreen::BuildQuest() {
    Object& stage = AddUi(*card, "Stage", Place::Top(0, -BalloonDepth));
    balloon = stage;
    Kit::Sunburst(stage, GlowSize, Palette::Purple.WithAlpha(0.25f));
    emblem = Kit::Icon(stage, "Emblem", "", 320);
    sizeLabel = Kit::Text(stage, "Size", "", Type::Title).Width(200).At(Anchor::Center, 0, 30);
    timerLabel = Kit::TimerPill(*card, "Timer").At(Anchor::Top, 0, -160);
    questDescription = Kit::Body(*card, "Description", "").Size(700, 130).At(Anchor::Top, 0, -DescriptionDepth);
    progress = Kit::ProgressBar(*card, "Progress").Size(700, 72).At(Anchor::Top, -25, -ProgressDepth);
    progressReward = Kit::Icon(progress->object, "Reward", "", 124).At(Anchor::Right);
}

void QuestsScreen::BuildBooster() {
    const auto panel = Kit::Panel(*card, "Booster", {850, 210}, Palette::Lilac, 48).At(Anchor::Bottom, 0, 175);
    const double seconds = TimeSpan::FromMinutes(Quests().Settings().freeBoosterDuration).TotalSeconds();
    Kit::Icon(panel, "Icon", "icons/speed", 140).At(Anchor::Left, 100);
    Kit::Text(panel, "Name", "Inflate x2", Type::Plain(56).Aligned(TextAlign::Left))
        .Width(310)
        .At(Anchor::Left, 345, 28);
    Kit::Text(panel, "Length", "for " + TimerUtils::FormatTime(seconds, 1, true),
              Type::Plain(42, Palette::SoftInk).Aligned(TextAlign::Left))
        .Width(310)
        .At(Anchor::Left, 345, -34);
    // The button and the timer pill below stand in almost the same spot; UpdateBoosterState shows
    // one of them at a time.
    freeBoosterNonActive = Kit::VideoButton(panel, "FreeBooster", "Free")
                               .Size(310, 136)
                               .At(Anchor::Right, -185)
                               .OnClick(*this, &QuestsScreen::WatchRvForBooster)
                               .Root();
    freeBoosterTimer = Kit::TimerPill(panel, "BoosterTimer").Size(290, 80).At(Anchor::Right, -180);
}

void QuestsScreen::Show() {
    if (!Frame().IsVisible<QuestsScreen>()) Frame().Open<QuestsScreen>();
}

void QuestsScreen::OnOpening() {
    // The delay of 0.5 s outlasts the card's growth of 0.3 s, so the bar starts to move once the
    // card is at full size. Updates that come later start without a delay.
    UpdateState(true);
    StelmQuestsManager::OnUpdated().Subscribe(*this, [this] { UpdateState(false); });
}

void QuestsScreen::OnClosing() {
    StelmQuestsManager::OnUpdated().Unsubscribe(*this);
}

void QuestsScreen::UpdateState(bool animated) {
    // Ends a progress routine that is still running, so that two of them don't move the bar at
    // once.
    StopAllRoutines();
    UpdateQuest();
    StartRoutine(AnimateProgress(animated ? OpeningDelay : 0));
    UpdateRewards();
    UpdateTimer();
}

void QuestsScreen::UpdateQuest() {
    const Quest* quest = Quests().ActiveQuest();
    emblem->SetArt(quest ? "icons/balloon" : "icons/trophy");
    sizeLabel->SetEnabled(quest != nullptr);
    progress->object.SetActive(quest != nullptr);
    if (!quest) return questDescription->SetText("All quests completed");

    sizeLabel->SetText(std::to_string(quest->size));
    questDescription->SetText(fmt::format("Inflate {}+ size balloons to win the reward", quest->size));
    progressReward->SetSprite(quest->reward.icon);
}

Routine QuestsScreen::AnimateProgress(float delay) {
    if (!Quests().ActiveQuest()) co_return;
    // Held by reference, so the loop's condition sees progress that is added while it runs.
    QuestsState& state = Quests().State();
    auto shown = float(state.questShownProgress);
    UpdateProgress(shown);

    co_await Seconds(delay);
    while (shown < float(state.questProgress)) {
        // MoveTowards stops at the target instead of passing it, so the loop ends with the bar
        // exactly on the real progress.
        shown = MoveTowards(shown, float(state.questProgress), Time::Delta() * BalloonsPerSecond);
        UpdateProgress(shown);
        co_await NextFrame();
    }
    // Saved once the bar has arrived: a run that is cut short shows the same gain again next time.
    state.questShownProgress = state.questProgress;
    state.Save();
    // Also reached when the bar had no way to go, so a finished quest whose reward is unclaimed
    // offers it again at the next opening.
    if (Quests().IsActiveQuestCompleted()) ShowRewards();
}

void QuestsScreen::UpdateProgress(float shown) {
    const int balloons = Quests().ActiveQuest()->balloons;
    // The cast drops the fraction while the bar keeps it: at 3.7 of 10 the label reads 3/10 and
    // the fill is 0.37.
    progress->label->SetText(fmt::format("{}/{}", int(shown), balloons));
    progress->fillAmount = InverseLerp(0, float(balloons), shown);
}

void QuestsScreen::ShowRewards() {
    // A timed benefit that runs out refreshes the screen under the popup.
    if (Frame().IsVisible<QuestRewardPopup>()) return;
    const QuestReward& reward = Quests().ActiveQuest()->reward;
    // The reward is paid as the popup closes, not as it opens. Until then the quest stays active
    // and complete.
    Frame().Open<QuestRewardPopup>(
        {.icon = reward.icon, .text = reward.AmountText(), .onClose = [] { Quests().ClaimRewards(); }});
}

void QuestsScreen::UpdateRewards() {
    // With a current quest of 2, items 0 and 1 count as passed, item 2 gets neither flag and the
    // later ones are still ahead. After the last quest the index equals the chain's length, so
    // every item counts as passed.
    const int current = Quests().State().currentQuest;
    for (int i = 0; i < std::ssize(rewardItems); ++i)
        rewardItems[i]->Setup(Quests().Settings().quests[i].reward, i > current, i < current);
}

void QuestsScreen::UpdateBoosterState() {
    const bool isActive = Quests().FreeBoosterIsActive();
    freeBoosterNonActive->SetActive(!isActive);
    freeBoosterTimer->object.SetActive(isActive);
}

void QuestsScreen::UpdateTimer() {
    const QuestsState& state = Quests().State();
    const QuestsSettings& settings = Quests().Settings();
    // The chain's duration is in hours and the booster's in minutes, so each has its own factor to
    // reach seconds.
    const std::string timeLeft = TimeLeftText(state.endTime, settings.duration * 3600.0);
    timerLabel->SetText(timeLeft);
    timerLabel->object.SetActive(state.active && !timeLeft.empty());
    freeBoosterTimer->SetText(TimeLeftText(state.freeBoosterEndTime, settings.freeBoosterDuration * 60.0));
    // Checked along with the timers on each Update, so the button comes back when the booster's
    // time is up, without waiting for the manager's event.
    UpdateBoosterState();
}

void QuestsScreen::WatchRvForBooster() {
    // Captures nothing and reaches the manager by itself, so the result doesn't depend on this
    // screen still being open.
    const auto onResult = [](bool watched) {
        if (watched) Quests().ActivateFreeBooster();
    };
    Publisher::Instance().ShowRewardedVideo(Quests(), onResult, BoosterPlacement);
}

}  // namespace Gonflo
