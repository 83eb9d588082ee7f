/*
 * Gives out free tickets and animates the tearing of one. The popup checks at Start whether the
 * gift is due, and only then builds its card and fades in; the first press pays, and a further
 * press or a timer fades it out and destroys it. The tearing is independent of that: each call
 * builds its own stage and removes it when the sequence stops.
 */
#include "frontend/screens/offers/free_skip_it_popup.h"

#include "economy/currency/currency_manager.h"
#include "economy/rewards/daily/reward_dressing.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/canvas_order.h"
#include "publisher/publisher.h"
#include "startup/config/ab_test_handler.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float CelebrationSeconds = 2.5f;
constexpr float TicketSize = 460;

/// One half of the ticket's picture, hinged at the foot of the tear.
Transform& AddHalf(Object& ticket, float side) {
    Object& half = AddUi(ticket, "Half", Place::Bottom().Size(TicketSize / 2, TicketSize).Pivot({side < 0 ? 1 : 0, 0}));
    // Each half is 230 wide but holds the whole 460 picture, centred on the tear. The fill then
    // shows only the side that belongs to this half.
    Image& picture = *Kit::Icon(half, "Picture", "icons/ticket", TicketSize).At({side < 0 ? 1 : 0, 0.5f});
    picture.fill = side < 0 ? ImageFill::FromLeft : ImageFill::FromRight;
    picture.fillAmount = 0.5f;
    return half.transform;
}

}  // namespace

FreeSkipItPopup& FreeSkipItPopup::Build(Object& root) {
    Kit::Canvas(root, CanvasOrder::OverScreens);
    auto& popup = root.Add<FreeSkipItPopup>();
    popup.canvasGroup = root.Add<CanvasGroup>();
    return popup;
}

void FreeSkipItPopup::Start() {
    const SkipItTest& tickets = ABTestHandlerSO::Instance().skipItTest;
    // The key turns to 1 only on a claim, so a popup that was shown but never claimed is still
    // owed at the next start.
    const bool isOwed = tickets.isEnabled && tickets.freeSkipItsOnStart > 0 && Prefs::GetInt(FREE_SKIP_OPENED) <= 0;
    // The first opening of the app is left out, and so is a player who still has a ticket. Neither
    // case marks the gift as used, so it can still come later.
    if (isOwed && Publisher::Instance().AppOpenCount() > 1 &&
        CurrencyManager::Instance()->SkipItCurrency().Value() <= 0)
        Show(tickets.freeSkipItsOnStart);
}

void FreeSkipItPopup::Show(int amount) {
    Kit::Dim(object);
    Kit::Sunburst(object);
    auto card = Kit::Popup(object, Translate("Free tickets!"), {860, 920});
    Kit::RewardTile(card, "Tickets", "icons/ticket", std::to_string(amount)).Size(300, 340).At(Anchor::Top, 0, -300);
    Kit::Body(card, "Text", Translate("A ticket gets you a video's reward without the video."))
        .Height(150)
        .At(Anchor::Bottom, 0, 340);
    claimButton =
        Kit::Button(card, "Claim", Translate("CLAIM")).At(Anchor::Bottom, 0, 145).OnClick(*this, [this, amount] {
            HandleClick(amount);
        });

    canvasGroup->alpha = 0;
    // Must outlast Tweens::KillAll, which LeavingLevel::Finish calls, or the popup could be left
    // half transparent.
    Tweens::Fade(*canvasGroup, 1, FadeSeconds).SurviveKillAll().OnComplete(*this, [this] {
        Publisher& publisher = Publisher::Instance();
        if (ABTestHandlerSO::Instance().skipItTest.enableISOnClaimFreeSkipIt && publisher.IsInterstitialAvailable())
            publisher.ShowInterstitial(*this, {}, "FREE_SKIPIT_CLAIM");
    });
}

void FreeSkipItPopup::HandleClick(int amount) {
    // The exchange returns the old value: the first press reads false and pays, a later one reads
    // true and only closes, so the tickets are added once.
    if (std::exchange(isClaimed, true)) return Hide();
    // Adding the tickets saves this with them.
    Prefs::SetInt(FREE_SKIP_OPENED, 1);
    CurrencyManager::Instance()->AddSkipIt(amount, TransactionInfo::NotUsed);
    claimButton->SetText(Translate("Got it!"));
    RewardDressing::PlayBurst(object);
    // Unscaled time closes the popup even while the game's time stands still.
    CallAfter(
        *this, CelebrationSeconds, [this] { Hide(); }, TimeBase::Unscaled);
}

void FreeSkipItPopup::Hide() {
    // The object goes on stop, not just on completion, because this fade can be killed, and the
    // dim would then stay over the screen.
    Tweens::Fade(*canvasGroup, 0, FadeSeconds).Unscaled().OnStop(*this, [this] { object.Destroy(); });
}

AnimatedFreeSkipItTicket& AnimatedFreeSkipItTicket::Build(Object& root) {
    Kit::Canvas(root, CanvasOrder::OverScreens);
    return root.Add<AnimatedFreeSkipItTicket>();
}

void AnimatedFreeSkipItTicket::TriggerAnimation(const Tracked& owner, std::function<void()> onComplete) {
    Object& stage = Kit::Dim(object, Palette::Shade);
    Object& ticket = AddUi(stage, "Ticket", Place::Center().Size(TicketSize));
    ticket.transform.SetLocalScale(0);
    // The ticket grows for 0.25 s, its halves turn 16 degrees apart together for 0.3 s, and it
    // shrinks for 0.2 s: 0.75 s in all. Both halves are made while the chain is being built, so
    // they look like one whole ticket until they turn.
    Tweens::Sequence(stage)
        .Append(Tweens::Scale(ticket.transform, 1, 0.25f).SetEase(Ease::OutBack))
        .Append(Tweens::LocalRotate(AddHalf(ticket, -1), {0, 0, 16}, 0.3f))
        .Join(Tweens::LocalRotate(AddHalf(ticket, 1), {0, 0, -16}, 0.3f))
        .Append(Tweens::Scale(ticket.transform, 0, 0.2f).SetEase(Ease::InBack))
        .Unscaled()
        .SurviveKillAll()
        .OnComplete(owner, std::move(onComplete))
        .OnStop(stage, [&stage] { stage.Destroy(); });
}

}  // namespace Gonflo
