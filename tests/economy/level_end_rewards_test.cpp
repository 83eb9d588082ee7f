/*
 * Plays the reward popups, the claim wheel, the key pickup and the chest room, mostly by tapping
 * buttons and letting simulated seconds pass. The popups and the chest room answer through
 * callbacks, which here only add to the fixture's finished and claimed. Those counters and the
 * coin balance run on within a test, so a later expectation includes what earlier openings gave.
 */
#include "economy/currency/inventory_types.h"
#include "economy/currency/reward_manager.h"
#include "economy/economy_screen_test.h"
#include "economy/rewards/chest_room/chest_room_keys_manager.h"
#include "economy/rewards/chest_room/key_area.h"
#include "economy/rewards/chest_room/key_collectable.h"
#include "economy/rewards/level_end/claim_buttons.h"
#include "economy/rewards/level_end/open_chest_popup.h"
#include "economy/rewards/level_end/ui_claim_wheel.h"
#include "economy/rewards/level_end/unlock_chest_popup.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/storage/prefs.h"
#include "framework/injection/project_context.h"
#include "framework/inventory/inventory_manager.h"
#include "framework/ui/ui_frame.h"
#include "frontend/screens/win/reward_view.h"
#include "gameplay/flow/score/current_level.h"

using namespace Engine;
using namespace Gonflo;

namespace {

class LevelEndRewardsTest : public Testing::EconomyScreenTest {
protected:
    static int Tickets() {
        return Framework::Resolve<Framework::InventoryManager>().Get(InventoryTypes::SpinWheelTickets);
    }

    void OpenEndChest(ChestState state, int level) {
        CurrentLevel::Set(level);
        Frame().Open<UnlockChestPopup>({.chestState = state,
                                        .chestFinishesCb = [this] { ++finished; },
                                        .chestClaimedCb = [this] { ++claimed; },
                                        .remainingBalls = 340});
        RunSeconds(0.5f);
    }
    void WaitFor(std::string_view button) {
        RunUntil([&] { return CanTap(button); });
    }

    int finished = 0;
    int claimed = 0;
};

TEST_F(LevelEndRewardsTest, TheEndChestTakesOneChoiceEachOpening) {
    Boot();
    OpenEndChest(ChestState::UnlockChest, 5);
    // At level 5 the chest cannot be unlocked; the same state at level 6 below does offer it.
    EXPECT_TRUE(Shows("340") && !CanTap("Unlock"));
    Tap("Next");
    EXPECT_EQ(finished, 1);

    OpenEndChest(ChestState::UnlockChest, 6);
    Watch("Unlock");
    EXPECT_FALSE(CanTap("Next") || CanTap("Claim"));
    WaitFor("ClaimDouble");
    Watch("ClaimDouble");
    EXPECT_FALSE(CanTap("Claim") || CanTap("ClaimDouble"));
    RunUntil([&] { return claimed == 1; });
    EXPECT_EQ(Coins(), 2 * UnlockChestPopup::CoinsReward);
    EXPECT_EQ(Tickets(), 2);

    OpenEndChest(ChestState::ChestAnimation, 6);
    WaitFor("Claim");
    Tap("Claim");
    RunSeconds(4);
    // The doubled claim gave two rewards and this plain one adds a third: 2 + 1 = 3.
    EXPECT_EQ(Coins(), 3 * UnlockChestPopup::CoinsReward);
    // Claiming does not raise finished; its single count is from Next at level 5.
    EXPECT_TRUE(finished == 1 && claimed == 2 && !Frame().IsVisible<UnlockChestPopup>());

    std::vector<std::string> sources;
    for (const Json& report : Reported("tickets")) {
        const Json& properties = report["properties"];
        sources.push_back(properties["placement"].As<std::string>() + " " +
                          properties["sub_placement"].As<std::string>());
    }
    EXPECT_THAT(sources, testing::ElementsAre("level_end_chest rv", "level_end_chest_rv rv", "level_end_chest normal"));
}

TEST_F(LevelEndRewardsTest, AFailedVideoLeavesTheEndChestAsItWas) {
    Boot(FailingVideos);
    OpenEndChest(ChestState::UnlockChest, 6);
    Watch("Unlock");
    Tap("Next");
    OpenEndChest(ChestState::CollectChest, 6);
    Watch("ClaimDouble");
    EXPECT_TRUE(Coins() == 0 && CanTap("Claim"));
}

TEST_F(LevelEndRewardsTest, TheSimpleChestShowsItsOwnRewardsAndPaysTwiceForAVideo) {
    BootServices();
    // A doubled reward reaches the caller as two calls of onGetReward, so claimed ends at 1 for
    // Claim and at 2 for ClaimDouble. It is reset on each turn because the fixture's counter would
    // carry over.
    for (const auto& [button, times] : {std::pair("Claim", 1), std::pair("ClaimDouble", 2)}) {
        claimed = 0;
        const auto* popup =
            Frame().Open<OpenChestPopup>({.description = "For a week of play",
                                          .onGetReward = [this] { ++claimed; },
                                          .rewards = {{Sprite("icons/coins"), 120}, {Sprite("icons/freeze"), 2}}});
        Tap("Open");
        WaitFor(button);
        EXPECT_EQ(popup->object.GetAllInChildren<RewardView>().size(), 2u);
        Draw("open_chest");
        Tap(button);
        // Checked before any time runs: the buttons must go dead with the tap itself, not once the
        // payment is done.
        EXPECT_FALSE(CanTap("Claim") || CanTap("ClaimDouble")) << "A second tap would pay again";
        RunSeconds(2.2f);
        EXPECT_EQ(claimed, times);
    }
}

TEST_F(LevelEndRewardsTest, TheMultiplierWheelGivesWhatItsButtonShows) {
    BootServices();
    RewardManager::Instance()->coinsEarned = 10;
    UIClaimWheel& wheel = OnCanvas([](Object & root) -> auto& {
        UIButtonClaim::Build(AddUi(root, "Single", Place::Bottom(0, 200).Size(660, 180))).Show();
        return UIClaimWheel::Build(root, {{{1, 2}, {2, 3}, {1, 5}}, {Theme::Palette::Blue, Theme::Palette::Pink}});
    });
    // The slices have weights 1, 2 and 1, which share the half circle as 45, 90 and 45 degrees,
    // counted down from 180. So 180 falls in slice 0, 135 and 100 in slice 1, and 44 and 0 in
    // slice 2. The value returned is the slice's index, not its coefficient.
    for (const auto& [angle, slice] : {std::pair(180.f, 0), {135.f, 1}, {100.f, 1}, {44.f, 2}, {0.f, 2}})
        EXPECT_EQ(wheel.GetBonusCoef(angle), slice) << angle;

    // The wheel is moving, and after this wait it stands at the middle slice, whose coefficient is
    // 3. With 10 coins earned, the button then offers 30. A different wait may land on another
    // slice.
    RunSeconds(0.55f);
    EXPECT_EQ(wheel.OnClick(), 3);
    RunSeconds(0.2f);
    EXPECT_TRUE(Shows("CLAIM x3"));
    EXPECT_THAT(wheel.buttonClaimXX->button->priceLabel->Text(), testing::StartsWith("30 "));
    Draw("claim_wheel");

    wheel.buttonClaimXX->Hide();
    EXPECT_FALSE(CanTap("ClaimMultiplied"));
    wheel.buttonClaimXX->Show();
    RunSeconds(0.5f);
    EXPECT_TRUE(CanTap("ClaimMultiplied"));
}

TEST_F(LevelEndRewardsTest, KeysAreSpacedOutAndTakenOnce) {
    BootServices();
    auto& keys = Object::Create("Keys").Add<ChestRoomKeysManager>();
    const KeyCanvas& counter = Instantiate("KeyCanvas", nullptr, KeyCanvas::Build);
    // A key taken at 3 still allows one at 4, but after that second key 5 is passed over and 6 is
    // the next.
    EXPECT_TRUE(!keys.ShouldSpawnKey(2) && keys.ShouldSpawnKey(3));
    keys.ComputeKeyCollected(3);
    EXPECT_TRUE(keys.ShouldSpawnKey(4));
    keys.ComputeKeyCollected(4);
    EXPECT_TRUE(!keys.ShouldSpawnKey(5) && keys.ShouldSpawnKey(6));
    // Two keys are too few for the room, so the callback runs at once and the flow goes on.
    keys.TryOpenChestRoom(*this, [this] { ++finished; });
    EXPECT_EQ(finished, 1);

    Instantiate("Key", nullptr, KeyCollectable::Build);
    Object& ball = Object::Create("Ball");
    ball.Add<Rigidbody2D>();
    ball.Add<CircleCollider2D>();
    // The second collider makes the ball touch the key twice in one pass, yet the count may only
    // go from 2 to 3.
    ball.Add<CircleCollider2D>();
    RunSeconds(0.2f);
    EXPECT_EQ(keys.KeysCount(), 3);
    EXPECT_TRUE(counter.object.GetInChildren<KeyArea>());
    RunSeconds(3);
    EXPECT_FALSE(counter.object.GetInChildren<KeyArea>());
}

TEST_F(LevelEndRewardsTest, TheChestRoomOpensAChestForEachKey) {
    BootServices();
    auto& keys = Object::Create("Keys").Add<ChestRoomKeysManager>();
    const auto enter = [&] {
        // Three keys are enough for the room. Writing the stored total spares the test from
        // collecting them.
        Prefs::SetInt(keys.TotalCollectedKey, 3);
        keys.TryOpenChestRoom(*this, [this] { ++finished; });
        RunSeconds(0.6f);
    };
    const auto pickThreeFrom = [&](int first) {
        for (int number = first; number < first + 3; ++number) Tap(fmt::format("Chest {}", number));
        RunSeconds(0.8f);
    };

    enter();
    EXPECT_EQ(keys.KeysCount(), 0);
    pickThreeFrom(1);
    // A fourth pick without a key does nothing: the chest stays closed and can still be tapped.
    Tap("Chest 4");
    EXPECT_TRUE(CanTap("Chest 4") && CanTap("MoreKeys") && !CanTap("Decline"));
    WaitFor("Decline");
    Draw("chest_room");
    Tap("Decline");
    EXPECT_EQ(finished, 1);

    enter();
    // Three rounds of three keys cover chests 1 to 9. The first round uses the keys brought in,
    // and the next two are paid for with a video each.
    for (const int first : {1, 4, 7}) {
        if (first > 1) Watch("MoreKeys");
        pickThreeFrom(first);
    }
    EXPECT_TRUE(Shows("200") && !CanTap("MoreKeys"));
    RunSeconds(1);
    // With no chest left to open the room finishes by itself, without Decline, and adds one to the
    // first visit's count.
    EXPECT_EQ(finished, 2);
}

}  // namespace
