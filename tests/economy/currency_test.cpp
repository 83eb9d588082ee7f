/*
 * Checks the coin and ticket balances, the widgets that show them, and the animations and offers
 * around them. A balance lives in the wallet, with a copy of the coins in the inventory, and both
 * are compared after a change. The flying coins and icons are mere show: they call back when they
 * land, but the balance stays as it was. Offers grant through a callback as well, paid for by a
 * ticket or a video, so the tests count grants in one shared counter.
 */
#include "economy/currency/coin_ui.h"
#include "economy/currency/coin_ui_parent.h"
#include "economy/currency/currency_manager.h"
#include "economy/currency/inventory_panel.h"
#include "economy/currency/old_generic_reward_animator.h"
#include "economy/currency/reward_manager.h"
#include "economy/currency/skip_it_component.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "framework/events/game_events.h"
#include "framework/injection/auto_injector.h"
#include "framework/inventory/inventory_manager.h"
#include "startup/config/ab_test_handler.h"
#include "startup/game_test.h"
#include "startup/telemetry/game_global_stats.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Gonflo;

namespace {

class CurrencyTest : public Testing::GameTest {
protected:
    static CurrencyManager& Wallet() { return *CurrencyManager::Instance(); }
    // The inventory's copy of the coin balance, which can differ from the wallet: it stays at 0
    // when the wallet goes below.
    static int Mirror() { return Framework::Resolve<Framework::InventoryManager>().Get(InventoryTypes::Coin); }

    // The injector and the size are in place before `build` runs. The decltype(auto) returns hand
    // on a reference from `build` as a reference, so a caller gets the widget itself and not a
    // copy.
    template <class Build>
    static decltype(auto) AddWidget(Build build) {
        Object& canvas = Kit::Canvas(Object::Create("Canvas"));
        return Instantiate("Widget", &canvas, [&](Object& root) -> decltype(auto) {
            root.Add<Framework::AutoInjector>();
            RectOf(root).SetPlace(Place::Center().Size(660, 180));
            return build(root);
        });
    }

    void AddOffer() {
        SkipItComponent& offer = AddWidget([](Object& root) -> SkipItComponent& {
            return SkipItComponent::Build(root, {"Claim", "Claim", "offer", TransactionPlacement::level_rv});
        });
        // The fixture is passed as the subscription's owner, and the handler counts into its
        // member.
        offer.onRvWatchCallback.Subscribe(*this, [this] { ++granted; });
        RunFrames();
    }

    // Counts the callbacks of offers and of coin flights alike.
    int granted = 0;
};

TEST_F(CurrencyTest, ASpendBeyondTheBalanceEmptiesItAndReportsWhatWasTaken) {
    BootServices("{}", R"({"Zendral.Currency.Current": 30})");
    AddWidget([](Object& root) { CoinUiParent::Build(root); });
    RunFrames();
    EXPECT_TRUE(Shows("30"));

    // Just 30 coins are there to take, so the balance ends at 0 and the statistics count 30 spent,
    // not 50.
    Wallet().SpendCoins(50, {TransactionPlacement::skins});
    EXPECT_EQ(Wallet().CoinCurrency().Value(), 0);
    EXPECT_EQ(Mirror(), 0);
    EXPECT_EQ(GameGlobalStats::Data().coinsSpend, 30);
    EXPECT_TRUE(Shows("0"));
    EXPECT_EQ(Reported("coins").size(), 1u);

    // A negative gain is not held at zero in the wallet, unlike in its copy, and it adds no report
    // to the one from the spend.
    Wallet().AddCoins(-5, TransactionInfo::Cheat);
    EXPECT_EQ(Wallet().CoinCurrency().Value(), -5);
    EXPECT_EQ(Mirror(), 0);
    EXPECT_EQ(Reported("coins").size(), 1u);

    Wallet().AddSkipIt(2, TransactionInfo::Null);
    EXPECT_EQ(Prefs::GetInt("SkipIt"), 2);
    // The tickets are on disk as soon as they are added, with no frame or later save needed.
    EXPECT_FALSE(Prefs::HasUnflushedChanges());
}

TEST_F(CurrencyTest, AnInventoryPanelCountsToTheNewAmount) {
    BootServices();
    AddWidget([](Object& root) { InventoryPanel::Build(root, InventoryTypes::EInventoryType::Coin); });
    Wallet().AddCoins(1240, TransactionInfo::Null);
    RunSeconds(0.2f);
    // After 0.2 seconds the count is on its way, showing neither end; by 0.6 seconds it has
    // arrived.
    EXPECT_FALSE(Shows("0") || Shows("1,240"));
    RunSeconds(0.4f);
    EXPECT_TRUE(Shows("1,240"));
}

TEST_F(CurrencyTest, AFlightIsCappedSurvivesKillAllCallsBackOnceAndPaysNothing) {
    BootServices();
    const RewardManager& rewards = *RewardManager::Instance();
    const auto fly = [&](int count) {
        RewardManager::SpawnUICoins(
            *rewards.coinPos, *rewards.coinDestination, *this, [this] { ++granted; }, true, false, count, 1);
    };
    // With game time stopped, the flight has to run on real time to land at all.
    Time::SetScale(0);
    fly(0);
    fly(120);
    // The two flights together show 50 coins, so the 120 asked for are cut.
    EXPECT_EQ(FindAllInScene<CoinUI>().size(), 50u);
    RunSeconds(0.7f);
    // Killing the tweens in mid flight must not lose the callback. It still comes, between 1.45
    // and 1.95 seconds after the start.
    Tweens::KillAll();
    RunSeconds(0.75f);
    EXPECT_EQ(granted, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(granted, 1);
    EXPECT_THAT(FindAllInScene<CoinUI>(), testing::IsEmpty());
    EXPECT_EQ(Wallet().CoinCurrency().Value(), 0);

    RewardManager::DoCollectCoins(7);
    EXPECT_EQ(rewards.coinsEarned, 7);
    fly(3);
    RunSeconds(0.7f);
    // The coming reload cancels the flight: its callback does not follow, so the counter stays at
    // 1, and the 7 coins earned are reset.
    Framework::Events().onMainSceneWillBeReload.Raise();
    RunSeconds(2);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(rewards.coinsEarned, 0);
}

TEST_F(CurrencyTest, RewardIconsLandOneByOneAndClearingLandsTheRest) {
    Boot();
    int ticks = 0, ends = 0;
    // The callbacks hold references to the two local counters, so the flights must be over or
    // cleared before the test returns.
    const auto fly = [&](int icons) {
        OldGenericRewardAnimator::AnimateCurrency({.qty = 30,
                                                   .steps = icons,
                                                   .useText = true,
                                                   .owner = Wallet(),
                                                   .tickCallback = [&] { ++ticks; },
                                                   .finalCallback = [&] { ++ends; }});
    };
    fly(0);
    // Without icons there is nothing to wait for, and the final callback runs before any frame
    // does.
    EXPECT_EQ(ends, 1);

    fly(3);
    RunSeconds(1.05f);
    EXPECT_EQ(ticks, 1);
    // One of the three icons has landed. Clearing lands the other two, so there are 3 ticks and
    // one more end, and the seconds that follow must add none.
    OldGenericRewardAnimator::Instance()->Clear();
    RunSeconds(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(Shows("+ 30"));
    EXPECT_EQ(Wallet().CoinCurrency().Value(), 0);
}

TEST_F(CurrencyTest, AnOfferTakesTheLastTicketAndThenAsksForAVideo) {
    BootServices(R"({"SkipItTest": {"isEnabled": true}})", R"({"SkipIt": 1})");
    AddOffer();
    Tap("Claim");
    // The ticket pays at once, so no video is reported for this grant.
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(Wallet().SkipItCurrency().Value(), 0);
    EXPECT_THAT(Reported("offer"), testing::IsEmpty());

    Tap("Claim");
    // Forcing the claim while the tap's video is under way must not grant twice: one grant by
    // ticket and one by video make 2.
    FindInScene<SkipItComponent>()->ForceInvoke();
    RunSeconds(6);
    EXPECT_EQ(granted, 2);
    EXPECT_EQ(GameGlobalStats::Data().rvWatched, 1);
}

TEST_F(CurrencyTest, AnOfferWithNoVideoSaysSoAndStaysAlive) {
    BootServices(R"({"SkipItTest": {"isEnabled": true}, "Publisher": {"videos": "none"}})");
    AddOffer();
    Tap("Claim");
    RunSeconds(0.5f);
    // The notice that there is no video has to be closed before the offer can be tapped again.
    Tap("Close");
    RunSeconds(0.5f);
    EXPECT_EQ(granted, 0);

    Wallet().AddSkipIt(1, TransactionInfo::Null);
    Tap("Claim");
    EXPECT_EQ(granted, 1);
}

TEST_F(CurrencyTest, TicketMarksFollowTheSwitchAndOnlyOneKeepsItsRoom) {
    BootServices();
    for (const bool switchedOn : {false, true}) {
        // The switch is set before the widgets are made, so their controllers find it when they
        // start.
        ABTestHandlerSO::Instance().skipItTest.isEnabled = switchedOn;
        Object& shown = AddWidget([](Object& root) -> Object& { return root; });
        shown.Add<SkipItActivityController>();
        Object& faded = AddWidget([](Object& root) -> Object& { return root; });
        faded.Add<SkipItVisibilityController>();
        RunFrames();
        EXPECT_EQ(shown.ActiveSelf(), switchedOn);
        const CanvasGroup& group = faded.Require<CanvasGroup>();
        // This mark stays active and just turns transparent, so a layout still counts its size. It
        // must also let touches through while it is unseen.
        EXPECT_TRUE(faded.ActiveSelf());
        EXPECT_EQ(group.alpha, switchedOn ? 1 : 0);
        EXPECT_EQ(group.blocksRaycasts, switchedOn);
    }
}

}  // namespace
