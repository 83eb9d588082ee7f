/*
 * Drives the shop and the map's video offers in the booted game, while the last two tests build
 * single parts on a canvas of their own. A purchase runs from Unlock through a roulette to a popup
 * closed by Continue: the coins go at the tap, and the item arrives when the roulette ends or is
 * interrupted. The helpers read prices, ownership and the worn item straight from Shop, so that
 * the screen can be compared with the state behind it.
 */
#include "economy/economy_screen_test.h"
#include "economy/shop/screen/shop_extras.h"
#include "economy/shop/screen/shop_visual.h"
#include "economy/shop/shop.h"
#include "economy/shop/shop_catalogue.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/flat/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "frontend/debug/cheat_widgets.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/constants.h"

using namespace Engine;
using namespace Gonflo;

namespace {

class ShopScreenTest : public Testing::EconomyScreenTest {
protected:
    static constexpr float RouletteSeconds = 2.6f;

    // Doubled braces are literal ones for fmt. With 5000 coins the save holds 4 under LevelKey and
    // a balance of 5000.
    void OpenMap(int coins, std::string_view configuration = "{}") {
        Boot(configuration, fmt::format(R"({{"{}": 4, "Zendral.Currency.Current": {}}})", LevelKey, coins));
        RunSeconds(0.5f);
    }
    void OpenShop(int coins, std::string_view configuration = "{}") {
        OpenMap(coins, configuration);
        TurnTo("Shop");
    }
    void TurnTo(std::string_view tab) {
        Tap(tab);
        RunSeconds(0.5f);
    }
    // The price asked when that many items are owned. The first purchase costs Price(1), because
    // one colour is owned from the start.
    static int Price(int owned) { return int(Shop::GetCategory(Shop::Colors).pages[0].GetPaymentValue(owned)); }
    static int Owned() { return int(Shop::GetUnlockedItems(Shop::Colors).size()); }
    static std::string Worn() { return Shop::GetSelectedItem(Shop::Colors)->Name(); }
};

TEST_F(ShopScreenTest, TheRouletteSellsOneItemAndOnlyOwnedOnesAreWorn) {
    OpenShop(5000);
    // Read before the purchase, because afterwards the shop preselects another item. Tapping it
    // while it is locked must not put it on.
    const std::string prize = Shop::GetPreSelectedItem(Shop::Colors)->Name();
    Tap(prize);
    EXPECT_EQ(Worn(), "Classic");

    Tap("Unlock");
    EXPECT_FALSE(CanTap("Unlock") || CanTap("Shapes") || CanTap("Classic"));
    // Paid for but not yet owned: the item is held back until the roulette ends.
    EXPECT_EQ(Owned(), 1);
    // The balance has dropped already, and so the price has moved on with it.
    EXPECT_EQ(Coins(), 5000 - Price(1));
    EXPECT_TRUE(Shows(fmt::format("Unlock {}", Price(2))));
    EXPECT_FALSE(Shows(fmt::format("Unlock {}", Price(1))));
    RunSeconds(RouletteSeconds);
    EXPECT_FALSE(CanTap("Unlock")) << "The item won is shown over the shop";
    Tap("Continue");
    EXPECT_EQ(Worn(), prize);
    EXPECT_EQ(Coins(), 5000 - Price(1));
    EXPECT_TRUE(Shows(fmt::format("Unlock {}", Price(2))));
    ASSERT_EQ(Reported("shop_payment").size(), 1u);
    EXPECT_EQ(Reported("shop_payment")[0]["properties"]["payment_cost"], Json(Price(1)));

    Tap("Classic");
    EXPECT_EQ(Worn(), "Classic");
    // Changing what is worn reports nothing; the report comes once, on leaving the shop.
    EXPECT_TRUE(Reported("CloseShopWith").empty());
    TurnTo("Map");
    EXPECT_EQ(Reported("CloseShopWith").size(), 1u);
}

TEST_F(ShopScreenTest, WhatIsPaidForArrivesOnceHoweverTheRouletteIsCutShort) {
    OpenShop(5000);
    // A pause and resume, a change of tab and back, and a load of another scene. The load has to
    // stay last, since it leaves the shop that a further turn would tap in.
    const std::function<void()> interruptions[] = {[&] {
                                                       world.SetPaused(true);
                                                       world.SetPaused(false);
                                                   },
                                                   [&] {
                                                       TurnTo("Map");
                                                       TurnTo("Shop");
                                                   },
                                                   [&] { Use<Scenes>().Load(SceneIndex::Level); }};
    for (const auto& interrupt : interruptions) {
        const int before = Owned();
        Tap("Unlock");
        interrupt();
        // Two frames are far less than the roulette takes, so the item must come from the
        // interruption itself. The check after the full time catches a roulette that ran on and
        // gave another.
        RunFrames(2);
        EXPECT_EQ(Owned(), before + 1);
        RunSeconds(RouletteSeconds);
        EXPECT_EQ(Owned(), before + 1);
        if (CanTap("Continue")) Tap("Continue");
    }
}

TEST_F(ShopScreenTest, ThePanelFollowsVideosAndUnlocksElsewhere) {
    OpenShop(0);
    EXPECT_FALSE(CanTap("Unlock"));
    while (Coins() < Price(1) && !HasFailure()) Watch("WatchVideo");
    EXPECT_TRUE(CanTap("Unlock"));
    EXPECT_EQ(Reported("shop_give_reward").size(), Reported("coins").size());

    // Unlocking directly through Shop skips the payment and the roulette. It stops at eight of the
    // nine colours, so the tap on Unlock below buys the last one.
    CurrencyManager::Instance()->AddCoins(5000, TransactionInfo::Cheat);
    while (Owned() < 8) Shop::UnlockPreSelectedItem(Shop::Colors, false);
    RunFrames();
    Tap("Continue");
    const int before = Coins();
    Tap("Unlock");
    EXPECT_EQ(Owned(), 9) << "The last item needs no roulette";
    EXPECT_EQ(Coins(), before - Price(8));
    EXPECT_TRUE(Shows("All items unlocked!") && !CanTap("Unlock"));
}

TEST_F(ShopScreenTest, FailedVideosGiveNothing) {
    OpenMap(0, R"({"Publisher": {"videos": "fail"}, "QW_BannerAd": {"RemoveBannerRV": true}})");
    Watch("FreeCoins");
    Watch("RemoveBanner");
    EXPECT_GT(QZKelda::Instance()->BannerHeight(), 0);
    TurnTo("Shop");
    Watch("WatchVideo");
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(CanTap("WatchVideo"));
}

TEST_F(ShopScreenTest, VideosOnTheMapPayCoinsAndRemoveTheBannerForTheRun) {
    OpenMap(0, R"({"Publisher": {"banner": true}, "QW_BannerAd": {"RemoveBannerRV": true}})");
    Watch("FreeCoins");
    EXPECT_EQ(Coins(), 30);

    Watch("RemoveBanner");
    EXPECT_EQ(QZKelda::Instance()->BannerHeight(), 0);
    // Loading the same scene again shows that the removal outlives the scene and that no second
    // banner is reported.
    Use<Scenes>().Load(Scene());
    RunSeconds(0.5f);
    EXPECT_FALSE(CanTap("RemoveBanner"));
    EXPECT_EQ(Reported("banner").size(), 1u);
}

TEST_F(ShopScreenTest, ACategoryOfTwoPagesTurnsWithItsOwnTerms) {
    BootServices();
    ShopCatalogue catalogue = ShopCatalogue::Load();
    // A copy, so that the catalogue's own last shape stays as it is. It gets a new id because
    // repeated ids are dropped, and it takes two pieces to own.
    auto pieces = std::make_shared<ItemConfig>(*catalogue.links[Shop::Shapes].back());
    pieces->id = 900;
    pieces->maxValue = 2;
    pieces->isVIP = true;
    catalogue.links[2] = {pieces};
    catalogue.structure.categories[0].pages.push_back({.name = "Rare",
                                                       .identifier = 2,
                                                       .reward = {.useReward = true, .rewardType = RewardType::Item},
                                                       .message = {true, "Collect the pieces"}});
    Shop::Initialize(catalogue.structure, catalogue.links);
    const ShopVisual& shop = OnCanvas([](Object & root) -> auto& { return ShopVisual::Build(root, {true}); });
    Shop::Show();
    RunFrames();
    shop.object.GetInChildren<PagedView>()->JumpToPage(2);
    EXPECT_TRUE(Shows("Rare") && Shows("FREE!") && Shows("Collect the pieces") && !CanTap("Unlock"));

    Watch("WatchVideo");
    // One video gives one of the two pieces, and an unfinished item is not worn. The second video
    // completes it and puts it on.
    EXPECT_TRUE(Shows("1/2"));
    EXPECT_EQ(Shop::GetSelectedItem(Shop::Shapes)->Name(), "Round");
    Draw("shop_second_page");
    Watch("WatchVideo");
    EXPECT_EQ(Shop::GetSelectedItem(Shop::Shapes)->Id(), 900);
    EXPECT_FALSE(CanTap("WatchVideo"));
}

TEST_F(ShopScreenTest, TheExtrasShowUnlocksFadeSpritesAndFrameBounds) {
    BootServices();
    OnCanvas([](Object& root) {
        Cheats::SkinsCheatHandler(AddUi(root, "Skins", Place::Top(0, -80).Size(1000, 106)));
        ItemViewer::Build(AddUi(root, "Viewer"));
    });
    Tap("UnlockSkins");
    Draw("item_viewer");
    Tap("Continue");
    Tap("LockSkins");
    EXPECT_EQ(Owned(), 1);

    Object& stage = Object::Create("Stage");
    const auto& sprite = stage.AddChild("Sprite").Add<SpriteRenderer>();
    // CanvasGroupRenderer carries the group's alpha down to the child sprite, whose colour ends at
    // 0.25.
    stage.Add<CanvasGroup>().alpha = 0.25f;
    stage.Add<CanvasGroupRenderer>();
    auto& camera = Object::Create("Camera").Add<Camera>();
    camera.orthographic = true;
    // The camera centres on the bounds at height 7. The expected width of 10 equals the diagonal
    // of a 6 by 8 box, the square root of 36 + 64.
    camera.object.Add<FillScreen>().RecalculateSize(Bounds::Around({0, 7, 0}, {6, 8, 0}));
    RunFrames();
    EXPECT_EQ(sprite.color.a, 0.25f);
    EXPECT_EQ(camera.transform.Position().y, 7);
    EXPECT_NEAR(camera.SizeAt(1).x, 10, 0.01f);
}

}  // namespace
