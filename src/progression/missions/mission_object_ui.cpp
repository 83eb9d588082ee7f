/*
 * Builds the mission widget in two forms, a card and a compact pill, and fills both through one
 * `Refresh`. Each builder starts from `AddTo`, which makes the display and its bounce, then sets
 * the fields that its form has; the others stay null, and `Refresh` tests them before use. It runs
 * on enabling and whenever the missions manager reports a change, and a claim goes straight to
 * that manager.
 */
#include "progression/missions/mission_object_ui.h"

#include "engine/tween/animator.h"
#include "engine/ui/layout_check.h"
#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "progression/missions/missions_manager.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

// The clips are registered and triggered by these names, so both uses must go through the same
// constant.
constexpr const char* PopupClip = "Popup";
constexpr const char* PopupLongClip = "PopupLong";
constexpr float PopupSeconds = 0.35f;
constexpr float PopupSwell = 0.1f;
constexpr float HintSeconds = 3;
/// The share of its time that the hint takes to fade in, and out.
constexpr float HintFade = 0.06f;
/// The compact chip's pill, taller than the counters above it so that its two lines can be read.
constexpr float MiniHeight = 100;
/// The compact chip's claim, under the pill's words, right of its icon.
constexpr Vec2 ClaimSize{240, 84};
// Moves the claim to the right of the pill's middle, clear of the icon.
constexpr float ClaimShift = 40;
// The button's offset is -84 / 2 - 10 = -52 from the pill's bottom edge, half its height plus this
// gap.
constexpr float ClaimGap = 10;

void ClaimReward() {
    MissionsManager::Instance()->GetReward();
}

}  // namespace

// The animator sits on `root` but scales only the display, so the compact form's hint, which hangs
// on `root` itself, does not swell along.
MissionObjectUI& MissionObjectUI::AddTo(Object& root) {
    auto& widget = root.Add<MissionObjectUI>();
    widget.display = Kit::Group(root, "Display").Root();
    // The sine is 0 at both ends, so the bounce starts and ends at scale 1; halfway, at t = 0.5,
    // it peaks at 1.1.
    const auto swell = [&body = widget.display->transform](float t) {
        body.SetLocalScale(1 + PopupSwell * std::sin(Pi * t));
    };
    widget.anim = root.Add<Animator>().Add(PopupClip, {.seconds = PopupSeconds, .pose = swell});
    return widget;
}

MissionObjectUI& MissionObjectUI::Build(Object& root) {
    MissionObjectUI& widget = AddTo(root);
    const auto card = Kit::Card(*widget.display, "Card").Fill();
    card->radius = 44;
    card->lip = 12;
    const auto title = Kit::Tag(card, "Title", "", Palette::Purple).Size(260, 58).At(Anchor::TopLeft, 160, -4);
    widget.titleTxt = title->label;
    widget.infoTxt =
        Kit::Text(card, "Info", "", Type::Plain(42).Aligned(TextAlign::Left)).Placed(Place::Fill({34, 40, 170, 76}));
    // Keeps 170 free on the right, as the text above does, for the reward tile.
    const Place below = Place::BottomBar(34).Offset(0, 32).Inset({30, 0, 170, 0});
    widget.bar = Kit::ProgressBar(card, "Progress").Placed(below);
    widget.bar->trackColor = Palette::Mist;

    const auto reward = Kit::RewardTile(card, "Reward", "icons/coins", "").Size(128, 136).At(Anchor::Right, -84, 6);
    reward->label->rect.SetPlace(Place::BottomBar(52).Inset({8, 0}));
    widget.rewardImg = reward->icon;
    widget.rewardTxt = reward->label;
    // In the progress bar's place, which it takes once the mission is done.
    widget.claimButton = Kit::Button(card, "ClaimMission", Translate("Claim"))
                             .Size(280, 72)
                             .At(Anchor::BottomLeft, 240, 44)
                             .OnClick(widget, ClaimReward)
                             .Root();
    return widget;
}

MissionObjectUI& MissionObjectUI::BuildMini(Object& root) {
    MissionObjectUI& widget = AddTo(root);
    widget.isMiniVersion = true;
    // Only the height is forced; the width stays as the caller laid it out.
    RectOf(root).SetSize({RectOf(root).Size().x, MiniHeight});
    const auto button =
        Kit::BareButton(*widget.display, "Mission", {}).Fill().OnClick(widget, &MissionObjectUI::PopupLong);
    const auto pill = Kit::Pill(*button->body, "Pill", "icons/coins", "").Fill();
    // The pill's own label gives way to the two lines added below, a small title over the larger
    // info.
    pill->label->object.SetActive(false);
    widget.rewardImg = pill->icon;
    widget.titleTxt =
        Kit::Text(pill, "Title", "", Type::Plain(32, Palette::Yellow)).Placed(Place::Fill({84, 8, 20, 56}));
    widget.infoTxt = Kit::Text(pill, "Info", "", Type::Plain(44, Color::White)).Placed(Place::Fill({84, 38, 20, 6}));
    // Hung under the pill, which still names the mission and opens its hint.
    widget.claimButton = Kit::Button(*widget.display, "ClaimMission", Translate("Claim"))
                             .Size(ClaimSize.x, ClaimSize.y)
                             .At(Anchor::Bottom, ClaimShift, -ClaimSize.y / 2 - ClaimGap)
                             .OnClick(widget, ClaimReward)
                             .Root();

    // Beside the pill, where it covers none of the room.
    const auto hint = Kit::SpeechBubble(root, "Hint", "", Anchor::Right).Size(560, 130).At(Anchor::Left, -360, 0);
    widget.hintTxt = hint->label;
    // Asked for with a tap, it passes in a few seconds over whatever of the room scrolls under the top bar.
    hint.Root().Add<DeclaredOverlap>().overTheScene = true;
    // The hint stays active and is hidden by its alpha alone, so its animator can be triggered at
    // any time. It takes no raycasts, so even while invisible it cannot swallow a tap meant for
    // what lies beneath.
    auto& fade = hint.Root().Add<CanvasGroup>();
    fade.alpha = 0;
    fade.blocksRaycasts = false;
    // Rises, holds and falls in one formula: with t = 0.03 it is 0.03 / 0.06 = 0.5, from t = 0.06
    // to 0.94 it is clamped to 1, and the end mirrors the start. Over 3 seconds each fade takes
    // 0.18.
    const auto show = [&fade](float t) { fade.alpha = Clamp01(std::min(t, 1 - t) / HintFade); };
    hint.Root().Add<Animator>().Add(PopupLongClip, {.seconds = HintSeconds, .pose = show});
    return widget;
}

void MissionObjectUI::OnEnable() {
    MissionsManager::Instance()->onRefresh.Subscribe(*this, &MissionObjectUI::Refresh);
    // A bounce cut off by disabling could have left the display swollen.
    display->transform.SetLocalScale(1);
    Refresh();
}

void MissionObjectUI::OnDisable() {
    // Unlike the other methods, this one allows for the manager being gone already, as it may be
    // during teardown.
    if (MissionsManager* missions = MissionsManager::Instance()) missions->onRefresh.Unsubscribe(*this);
    // Without this, a hint cut off halfway could still be showing when the widget is enabled
    // again.
    if (hintTxt) hintTxt->object.GetInParents<CanvasGroup>()->alpha = 0;
}

void MissionObjectUI::Refresh() {
    display->SetActive(MissionsManager::IsActive());
    // With no active mission nothing below may run, as it reads the current mission.
    if (!MissionsManager::IsActive()) return;

    const MissionsManager& missions = *MissionsManager::Instance();
    const Mission& mission = missions.CurrentMission();
    // The level is padded to two digits: 3 gives "M.03" on the pill and "Mission 03" on the card.
    titleTxt->SetText(fmt::format("{}{:02}", isMiniVersion ? "M." : "Mission ", MissionsManager::Level()));
    rewardImg->SetArt(mission.RewardSprite());
    if (rewardTxt) rewardTxt->SetText(std::to_string(mission.rewardValue));
    // The share of the goal reached: 3 out of 12 fills a quarter.
    if (bar) bar->fillAmount = InverseLerp(0, float(mission.value), float(missions.GetMissionCurrentValue()));
    // The hint takes the wording that the card uses, while the pill's own line asks for the other
    // one.
    if (hintTxt) hintTxt->SetText(Translate(missions.GetMissionCurrentInfo(false)));
    const bool isCompleted = missions.CheckIfCompleted();
    claimButton->SetActive(isCompleted);
    // The bar and the claim button share a place on the card, so one is shown exactly when the
    // other is not.
    if (bar) bar->object.SetActive(!isCompleted);

    const std::string info = Translate(missions.GetMissionCurrentInfo(isMiniVersion));
    // Only a changed text bounces, so a refresh that alters nothing stays still. The first fill
    // counts as a change from the empty label. Anything that must be updated on every refresh
    // belongs above this return.
    if (info == infoTxt->Text()) return;
    infoTxt->SetText(info);
    anim->SetTrigger(PopupClip);
}

void MissionObjectUI::PopupLong() {
    // The label lies inside the bubble, so the search upwards finds the hint's animator before the
    // one on `root` that bounces the display.
    hintTxt->object.GetInParents<Animator>()->SetTrigger(PopupLongClip);
}

}  // namespace Gonflo
