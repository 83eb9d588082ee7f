/*
 * Runs the prize wheel: one button starts a spin, the winner is drawn before the disc moves, and
 * the animation then only leads to it. `wheelState` says what pays for the current spin; it
 * selects the visible button, decides what GiveReward deducts, and is moved on to the next spin
 * there. Payment is handed to `owedPrize` at the start and made when the wheel has stopped. The
 * popup then opens, and its closing signal brings the buttons back. Init must follow opening,
 * because it supplies the state and the claim callback.
 */
#include "economy/rewards/wheel/wheel_system_screen.h"

#include "economy/currency/icon_rewards_data.h"
#include "economy/currency/inventory_panel.h"
#include "economy/currency/skip_it_component.h"
#include "economy/rewards/daily/owed_reward.h"
#include "economy/rewards/wheel/daily_reward_wheel_manager.h"
#include "economy/rewards/wheel/wheel_disc.h"
#include "economy/rewards/wheel/wheel_system_prize_popup.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/math/random.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_fx.h"
#include "framework/injection/auto_injector.h"
#include "framework/injection/di_container.h"
#include "framework/inventory/inventory_manager.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/signals/signal_hub.h"
#include "framework/ui/ui_frame.h"
#include "frontend/screens/hud/hud_layout.h"
#include "frontend/widgets/pointing_hand.h"
#include "startup/telemetry/game_global_stats.h"
#include "startup/telemetry/game_tracking.h"
#include "theme/kit.h"
#include "theme/kit/pop_in.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float SpinSeconds = 5;
// Whole turns added to the winning wedge's angle; the way back to zero comes on top.
constexpr int NumberOfSpins = 2;
constexpr float RestSeconds = 1;
constexpr float HighlightSeconds = 0.75f;
constexpr int VideoFactor = 2;

}  // namespace

WheelSystemScreen& WheelSystemScreen::Build(Object& root) {
    // The frame makes its screens at any time, and this one needs services.
    root.Add<Framework::AutoInjector>();
    auto& screen = root.Add<WheelSystemScreen>();
    // Loaded before the stage is built, since the number of prizes fixes the number of wedges.
    screen.prizes = WheelPrize::LoadAll();
    screen.view = WheelStage::Build(root, "Prize wheel", int(screen.prizes.size()));
    screen.view.backButton->clicked.Subscribe(screen, &WheelSystemScreen::UI_Close);
    InventoryPanel::Build(AddUi(*screen.view.safeArea, "Tickets", Place::Top(40, HudLayout::TopRowY).Size(240, 88)),
                          InventoryTypes::EInventoryType::SpinWheelTickets);

    Object& stage = *screen.view.stage;
    const auto add = [&](const char* name, const char* text, std::string_view icon,
                         void (WheelSystemScreen::*handler)()) {
        return &Kit::Button(stage, name, Translate(text), Tone::Green, icon)
                    .Placed(WheelStage::SpinButton)
                    .OnClick(screen, handler)
                    .Root();
    };
    auto& video = SkipItComponent::Build(AddUi(stage, "VideoOffer", WheelStage::SpinButton),
                                         {"SpinVideo", Translate("Spin") + " ×2", WheelStage::VideoPlacement,
                                          TransactionPlacement::lucky_wheel, Tone::Blue});
    // The video button starts the spin from its watch callback, unlike the others, which start it
    // on a click.
    video.onRvWatchCallback.Subscribe(screen, &WheelSystemScreen::SpinTheWheel);
    const Sprite ticket = IconRewardsData::GetIconByType(InventoryTypes::EInventoryType::SpinWheelTickets);
    // One button for each way to pay, all but the video made by `add` and all in the same place.
    // RefreshButtonState shows the one whose state matches.
    screen.spinButtons = {
        {WheelState::Free, add("Spin", "Free spin", "", &WheelSystemScreen::SpinTheWheel)},
        {WheelState::RV, video.object},
        {WheelState::Tickets, add("SpinTicket", "Spin", ticket.Name(), &WheelSystemScreen::SpinTheWheel)},
        {WheelState::Respin, add("Respin", "Spin again", "glyphs/retry", &WheelSystemScreen::SpinTheWheel)}};
    screen.hint = AddUi(stage, "Hint", WheelStage::SpinButton.Offset(230, 0));
    AddPointingHand(*screen.hint);
    return screen;
}

void WheelSystemScreen::Inject(Framework::Injector& in) {
    in(inventoryManager, signalHub, uiFrame, audioManager);
}

void WheelSystemScreen::OnCreated() {
    for (const char* clip : {Clips::SpinEffect, Clips::PrizeWheelTick})
        audioManager->BindAudio({AudioClip::Load(clip)});
    // Subscribed at creation and not in OnOpening, so opening the screen again adds no second
    // listener.
    signalHub->Get<WheelPrizeClaimed>().AddListener(*this, &WheelSystemScreen::OnPrizeClaimed);
}

// Wedges are filled at each opening because a booster's fallback depends on the level the player
// has reached by then.
void WheelSystemScreen::OnOpening() {
    for (int index = 0; index < std::ssize(prizes); ++index)
        view.disc->SetWedge(index, prizes[index].Icon(), prizes[index].TextAs(prizes[index].type));
    view.disc->ClearHighlight();
    view.disc->SetAngle(0);
    hint->SetActive(!DailyRewardWheelManager::DailyRewardFreeTutorialDone());
    Kit::PopIn(*view.stage);
}

void WheelSystemScreen::Init(WheelState state, std::function<void()> claim, bool afterChest) {
    wheelState = state;
    onClaim = std::move(claim);
    // Has to run before the next line: it shows the back button, which would undo the hiding after
    // a chest. Once the first prize is claimed, the same call makes the way out visible again.
    RefreshButtonState();
    view.backButton->object.SetActive(!afterChest);
}

void WheelSystemScreen::RefreshButtonState() {
    for (const auto& [state, button] : spinButtons) button->SetActive(state == wheelState);
    view.backButton->object.SetActive(true);
}

// The back button goes too, so the screen offers no way out while the wheel turns.
void WheelSystemScreen::HideButtons() {
    for (const auto& [state, button] : spinButtons) button->SetActive(false);
    view.backButton->object.SetActive(false);
}

int WheelSystemScreen::Tickets() const {
    return inventoryManager->Get(InventoryTypes::SpinWheelTickets);
}

// The inventory is saved at once, so the ticket goes together with the prize that it buys: an app killed in mid-spin
// keeps both.
void WheelSystemScreen::SpendTicket() {
    inventoryManager->AddAndSync(InventoryTypes::SpinWheelTickets, -1);
    GameTracking::OnItemTransaction({TransactionPlacement::lucky_wheel}, TransactionItem::tickets,
                                    ItemType::soft_currency, TransactionType::Out, 1, Tickets());
}

int WheelSystemScreen::SelectPrize() const {
    float total = 0;
    for (const WheelPrize& prize : prizes) total += prize.probability;
    // The total is summed in the same order as IndexAt sums it, so a roll at the very top still
    // lands on a wedge.
    return WheelPrize::IndexAt(prizes, Random::Shared().Range(0.f, total));
}

void WheelSystemScreen::SpinTheWheel() {
    // A second call during a spin would draw another prize and replace the one being held.
    if (spinning.IsRunning()) return;
    HideButtons();
    hint->SetActive(false);
    const int index = SelectPrize();
    audioManager->PlayOneShot(Clips::SpinEffect);
    // No prize could be drawn, as with an empty table. Nothing has been spent or claimed by now,
    // so the screen just closes.
    if (index < 0) return UI_Close();
    spinning = StartRoutine(Spin(index));
}

Routine WheelSystemScreen::Spin(int prizeIndex) {
    // A copy, so that doubling for a video leaves the table's prize alone: 50 coins pay 100 here
    // and 50 again on the next spin.
    WheelPrize prize = prizes[prizeIndex];
    // A respin is one spin, whatever paid for it.
    if (wheelState == WheelState::RV && prize.type != SpinningWheelRewardType::Respin) prize.amount *= VideoFactor;
    // Held before the wheel moves. The callback has its own copy of the prize, with the doubled
    // amount, and does not lean on this routine's locals.
    view.owedPrize->Hold([this, prize] { GiveReward(prize); });

    // Shows the same position but counts it from below zero. After wedge 3 of 12 the angle is 810,
    // which becomes 90 and then -270. A next stop at wedge 5 is 150 + 720 = 870, so the wheel
    // turns 1140 degrees. Starting below zero makes each spin longer than two full turns, even to
    // the wedge it already rests on.
    view.disc->SetAngle(Repeat(view.disc->Angle(), 360) - 360);
    const float stop = float(prizeIndex) * view.disc->WedgeAngle() + NumberOfSpins * 360;
    const auto turn = [this](float angle) { TurnTo(angle); };
    co_await Finished(Tweens::Value(*this, view.disc->Angle(), stop, SpinSeconds, turn)
                          .SetEase(Ease::OutCubic)
                          .Unscaled()
                          .SurviveKillAll());
    co_await RealSeconds(RestSeconds);

    // Paid before the popup opens, so closing the popup finds `wheelState` already set for the
    // next spin.
    view.owedPrize->Pay();
    view.disc->Highlight(prizeIndex);
    co_await RealSeconds(HighlightSeconds);

    WheelSystemPopupProperties properties;
    properties.prize = prize;
    uiFrame->Open<WheelSystemPrizePopup>(properties);
    GameGlobalStats::OnSpinWheelUsed();
}

void WheelSystemScreen::TurnTo(float angle) {
    // The half shifts the borders to the middle between two wedge centres: with 12 wedges, 14
    // degrees is still wedge 0 and 15 is wedge 1. Rounding down matters below zero, where each
    // spin starts: -16 gives -1, while cutting off the fraction would give 0 and miss a peg.
    const auto underPointer = [this] { return FloorToInt(view.disc->Angle() / view.disc->WedgeAngle() + 0.5f); };
    const int before = underPointer();
    view.disc->SetAngle(angle);
    // Compares only before and after, so a frame that passes several pegs gives one tick and one
    // kick.
    if (underPointer() == before) return;
    view.disc->Flip();
    audioManager->PlayOneShot(Clips::PrizeWheelTick);
}

// Until its last statement `wheelState` still names the spin being paid, and the deductions,
// tracking and transaction info rely on that.
void WheelSystemScreen::GiveReward(const WheelPrize& prize) {
    if (wheelState == WheelState::Tickets) {
        SpendTicket();
        DailyRewardWheelManager::SetDailyRewardTicketsTutorialDone();
    }
    if (wheelState == WheelState::Free) DailyRewardWheelManager::SetDailyRewardFreeTutorialDone();
    const SpinningWheelRewardType type = prize.GetPrizeType();
    GameTracking::TrackWheelRewardEvent(wheelState, prize.amount,
                                        InventoryTypes::GetInventoryIdByWheelRewardType(type));

    // The day is spent together with the payment: quitting under the prize popup must not bring the free spin back.
    // A respin is paid like any prize, as a spin kept in the saved game until it is spun.
    onClaim();
    // Both lines can apply to one spin: a respin that lands on a respin goes from 1 owed to 0 and
    // back to 1.
    if (wheelState == WheelState::Respin) DailyRewardWheelManager::AddOwedRespins(-1);
    if (type == SpinningWheelRewardType::Respin) DailyRewardWheelManager::AddOwedRespins(1);
    prize.Give({TransactionPlacement::lucky_wheel, TrackingConverters::Convert(wheelState)});
    // Comes after the counters and tutorial flags have changed, so they are written out together.
    Prefs::Flush();
    // `Free` is not among the choices, as today's free spin is already claimed. With one respin
    // owed and three tickets, the respin comes first and the tickets wait.
    wheelState = DailyRewardWheelManager::OwedRespins() > 0 ? WheelState::Respin
                 : Tickets() > 0                            ? WheelState::Tickets
                                                            : WheelState::RV;
}

// GiveReward has already chosen the next state, so the refresh shows the button for the next spin.
void WheelSystemScreen::OnPrizeClaimed() {
    view.disc->ClearHighlight();
    RefreshButtonState();
}

}  // namespace Gonflo
