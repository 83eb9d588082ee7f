/*
 * Tests the locks that end a room, the bars and blocks that use up a balloon's value on its way,
 * and the chest and star of the end room. A test usually builds a one-room level from a JSON
 * description, then either floats balloons of known value up to the lock or pays it directly with
 * `UpdateValue`. It then runs game time and compares the lock's value, text and `opened` flag with
 * simple sums. Value, shown count and opening change at different moments, so the length of each
 * run matters as much as the amounts. The chest tests also go through `Prefs`, which carries the
 * chest's remainder from one scene load to the next.
 */
#include "economy/currency/currency_manager.h"
#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/platform/haptics.h"
#include "engine/storage/prefs.h"
#include "engine/text/world_text.h"
#include "framework/events/game_events.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/moves/skip_rv_padlock.h"
#include "gameplay/flow/room/level_end.h"
#include "gameplay/locks/collectible.h"
#include "gameplay/locks/enemy_block.h"
#include "gameplay/locks/rope_bar.h"
#include "gameplay/locks/rope_boss.h"
#include "gameplay/locks/rope_counters.h"
#include "gameplay/locks/rope_end_chest.h"
#include "gameplay/locks/ropes/rope.h"
#include "gameplay/locks/ropes/rope_2048.h"
#include "gameplay/locks/ropes/rope_number.h"
#include "gameplay/locks/ropes/rope_one_balloon.h"
#include "gameplay/obstacles/collectible_star.h"
#include "gameplay/pieces/piece_test.h"
#include "gameplay/rooms/piece_kinds.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"

using namespace Engine;
using namespace Gonflo;

namespace Testing {
namespace {

class Locks : public PieceTest {
protected:
    // Searched anew on each call, so after a scene reload it gives the chest of the scene now in
    // play. A reference kept from before the reload would not. Inactive objects are included so
    // that the chest is found before the end room is switched on.
    static RopeEndChest& Chest() {
        return *Game().levelEnd->object.GetInChildren<RopeEndChest>(Search::IncludeInactive);
    }

    /// Sends a balloon worth `value` into the end room, past its bars, and waits for the win.
    void WinWith(int value) {
        // A bar takes its value out of the balloon that meets it, so with bars left the chest
        // would get less than `value`.
        for (RopeBar* bar : Game().levelEnd->object.GetAllInChildren<RopeBar>(Search::IncludeInactive))
            bar->object.Destroy();
        Chest().decreaseSpeed = 30;
        // The room's own lock of 30 takes nothing off what the chest gets: a balloon of 300 brings
        // a full chest down to full - 300.
        Float({2, 3}, 2, value);
        RunUntil([] { return Game().isSuccess; });
    }
};

// The payments of 6 and 4 share one run from 30 to 20 that lasts half a second, so the count shows
// about 25 at a quarter second and lands once, not twice. Paying 500 into the remaining 20 stops
// at "0", and the rope opens about a second after the payment.
TEST_F(Locks, TheCountRunsDownAndAnOverpaidRopeBreaksAtZero) {
    Play(R"({"lock": 30})");
    Rope& rope = Piece<Rope>();
    int landings = 0;
    Framework::Events().onLockDecrementEnd.Listen(rope, [&] { ++landings; });

    rope.UpdateValue(6);
    rope.UpdateValue(4);
    RunSeconds(0.25f);
    EXPECT_NEAR(rope.GetCurrentValue(), 25, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(rope.text->Text(), "20");
    EXPECT_EQ(landings, 1);

    rope.UpdateValue(500);
    RunSeconds(0.8f);
    EXPECT_FALSE(rope.opened);
    RunSeconds(0.25f);
    EXPECT_TRUE(rope.opened);
    EXPECT_EQ(rope.text->Text(), "0");
    // Breaking a rope that has already opened must not climb a second room, so the level index
    // stays at 1.
    rope.BreakRope();
    EXPECT_EQ(Game().CurrentLevelIndex(), 1);
}

// The rope starts at 30 and is paid 10 under each setting, which is why it ends at "10". The
// switches are flipped in mid-play, so the rope has to read them anew rather than once at its
// start.
TEST_F(Locks, TheRemoteSwitchesTickAndBuzzAtThePaymentOrTickAllTheWayDown) {
    Play(R"({"lock": 30})");
    HapticHelper::SetVibrationEnabled(true);
    RunSeconds(1);  // The sounds are loaded.
    Rope& rope = Piece<Rope>();
    int ticks = 0;
    int buzzes = 0;
    Use<Mixer>().played.Subscribe(rope, [&](const AudioClip& clip) { ticks += clip.name == "SOUND_TAC"; });
    Haptics::Played().Subscribe(rope, [&](std::string_view name) { buzzes += name == "LightImpact"; });

    for (const bool switchesOn : {true, false}) {
        ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
        hub.noRopeSounds.ActivatedOnAndroid = hub.noRopeHaptics.ActivatedOnAndroid = switchesOn;
        RunSeconds(0.5f);
        // Cleared after the half second, so that nothing heard while the earlier run settles is
        // counted with the next payment.
        ticks = buzzes = 0;
        rope.UpdateValue(10);
        // Checked before another frame runs: the sound and the buzz must come from the
        // `UpdateValue` call itself.
        EXPECT_EQ(ticks, switchesOn ? 1 : 0);
        EXPECT_EQ(buzzes, switchesOn ? 1 : 0);
        RunSeconds(0.75f);
        // With the switches on there is one tick for the payment and one for the landing. With
        // them off, half a second at 60 frames a second gives about 30 ticks, so 20 leaves some
        // slack.
        if (switchesOn)
            EXPECT_EQ(ticks, 2) << "the run-down is silent until the count lands";
        else
            EXPECT_GT(ticks, 20) << "one tick a frame of the half-second run";
    }
    EXPECT_EQ(rope.text->Text(), "10");
}

TEST_F(Locks, ABrokenRopeFallsAwayAndNoLongerCounts) {
    Play(R"({"lock": 30})", R"({"NoRopeHaptics": {"ActivatedOnAndroid": false}})");
    HapticHelper::SetVibrationEnabled(true);
    Rope& rope = Piece<Rope>();
    std::vector<std::string> notes;
    Use<Mixer>().played.Subscribe(rope, [&](const AudioClip& clip) {
        // The ticks of the count are left out, so that the notes hold what the break itself plays.
        if (clip.name != "SOUND_TAC") notes.push_back(clip.name);
    });
    Haptics::Played().Subscribe(rope, [&](std::string_view name) { notes.emplace_back(name); });
    // The whole value is paid while the game is over: the count lands on zero, yet the rope has to
    // stay shut.
    Game().isGameOver = true;
    rope.UpdateValue(rope.value);
    RunSeconds(2.5f);
    EXPECT_FALSE(rope.opened) << "a count that lands once the level is over breaks nothing";

    Game().isGameOver = false;
    // Nothing is left to pay, but one more payment makes the count land again, and this time the
    // rope breaks because the game is on.
    rope.UpdateValue(1);
    RunUntil([&rope] { return rope.opened; });
    EXPECT_FALSE(rope.active);
    RunSeconds(0.1f);
    EXPECT_THAT(notes, testing::IsSupersetOf({"HeavyImpact", "PUZZLE_Success_Guitar_2_Three_Note_Dry_stereo"}));
    RunUntil([&rope] { return !rope.object.ActiveSelf(); }, 12);
}

// The 24 balloons stand in four columns and six rows, a third of them 0.5 across and the rest 2,
// so that small ones can look for gaps between large ones. Each is worth 1 against a lock of 5000,
// so the rope cannot open, and a value of 5000 - 24 shows that every balloon reached it and paid
// just once.
TEST_F(Locks, ARopeBowsUnderARoomFullOfBalloonsAndLetsNoneThrough) {
    Play(R"({"lock": 5000})");
    const Object& padlock = *Room().object.Find("Padlock");
    const float rest = padlock.transform.Position().y;
    for (int i = 0; i < 24; ++i) Float({-3.3f + 2.2f * float(i % 4), -5 + 1.7f * float(i / 4)}, i % 3 ? 2 : 0.5f, 1);
    RunSeconds(5);

    EXPECT_GT(padlock.transform.Position().y, rest + 0.3f);
    EXPECT_LT(padlock.transform.Position().y, rest + 1.3f);
    for (const Balloon* balloon : BalloonManager::Instance()->GetBalloons())
        EXPECT_LT(balloon->transform.Position().y, 6.5f);
    EXPECT_EQ(Piece<Rope>().value, 5000 - 24);
}

// The video pays its way through the room's rope, so a room that has none must not sell it.
class PadlockOffer : public PieceTest, public testing::WithParamInterface<std::pair<const char*, bool>> {};

// Each parameter pairs a room with whether the offer should show. `CheckPadlock` is called
// directly, so no moves have to be played to get down to 4.
TEST_P(PadlockOffer, IsMadeAtLowMovesOnlyOverARope) {
    Play(GetParam().first);
    Moves().SetNumberOfMove(4);
    Moves().CheckPadlock();
    EXPECT_EQ(SkipRvPadlock::Instance()->IsShown(), GetParam().second);
}

// The boss has the same value of 500 as the rope that does get the offer, so the kind of lock must
// decide, not its value.
INSTANTIATE_TEST_SUITE_P(
    Locks, PadlockOffer,
    testing::Values(std::pair(R"({"lock": 500})", true),
                    std::pair(R"({"lock": {"kind": "enemyCounter"}, "pieces": [{"kind": "enemy"}]})", false),
                    std::pair(R"({"lock": {"kind": "boss", "value": 500}})", false)));

// Losing puts the rope to sleep, and the revive event with `true` has to set `active` again, or
// the revived player would face a lock that takes no part.
TEST_F(Locks, AStandingRopeLosesTheLevelAndARevivalWakesIt) {
    Play(R"({"lock": 30})");
    Rope& rope = Piece<Rope>();
    rope.CheckGameOver();
    EXPECT_TRUE(Game().isGameOver);
    EXPECT_FALSE(rope.active);
    RunSeconds(1);
    Framework::Events().onClickedReviveButtonAtGameOver.Raise(true);
    EXPECT_TRUE(rope.active);
}

TEST_F(Locks, TheMiniGameLocksTakeOnlyTheirWholeValue) {
    // The explicit return type matters: a deduced one would return the derived lock by value
    // instead of a reference to the lock in the scene.
    const std::function<RopeBase&(Object&)> builders[] = {
        [](Object& root) -> RopeBase& { return Rope2048::Build(root, 3, Color::White); },
        [](Object& root) -> RopeBase& { return RopeOneBalloon::Build(root, 1); }};
    Play(R"({"lock": 30})");
    for (const auto& build : builders) {
        // Each kind of lock gets a newly loaded room, so the first one's opening cannot affect the
        // second.
        ReloadScene();
        StartPlay();
        RopeBase& lock = Instantiate("Lock", &Room().object, build);
        lock.Init(16);
        // The one-balloon lock takes part only about a tenth of a second after it starts, so a
        // payment made at once could be ignored for the wrong reason.
        RunSeconds(0.2f);
        lock.UpdateValue(15);
        RunSeconds(0.2f);
        // A payment of 15 against 16 is refused whole: the lock still shows 16, not 1.
        EXPECT_EQ(lock.GetCurrentValue(), 16);
        lock.UpdateValue(16);
        RunSeconds(1.05f);
        EXPECT_TRUE(lock.opened);
    }
}

TEST_F(Locks, TheLargestBalloonsLockTakesPartATenthOfASecondAfterItStarts) {
    Play(R"({"lock": 30})");
    RopeBase& lock =
        Instantiate("Lock", &Room().object, [](Object& root) -> RopeBase& { return RopeOneBalloon::Build(root, 16); });
    // Cleared by hand so that the later `true` can only have been set by the lock itself. Two
    // frames are too short for that, and a further tenth of a second is enough.
    lock.active = false;
    RunFrames(2);
    EXPECT_FALSE(lock.active);
    EXPECT_EQ(lock.text->Text(), "16");
    RunSeconds(0.1f);
    EXPECT_TRUE(lock.active);
}

// With no moves left, the lock waits a second before it loses the level. The first round is paid
// half a second into that wait and has to count as one win, without a loss and without a climb.
TEST_F(Locks, ASurvivalLockWinsARoundWithoutOpeningTheRoomAndLosesOneASecondAfterTheLastMove) {
    Play(R"({"lock": {"kind": "survivalLock", "value": 5}})");
    GlobalVariables::Instance().gameMode = EGameMode::SURVIVAL_MODE;
    RopeNumber& lock = Piece<RopeNumber>();
    int wins = 0;
    lock.roundWon.Subscribe(*this, [&] { ++wins; });

    // Paid during the second of grace.
    Moves().SetNumberOfMove(0);
    RunSeconds(0.5f);
    lock.UpdateValue(9);
    RunSeconds(1.5f);
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(Game().isGameOver);
    EXPECT_EQ(Game().CurrentLevelIndex(), 0);

    // Arms the same lock for a second round. The moves are still at 0, so the wait begins again
    // here: there is no loss after 0.9 seconds, but there is one after 1.1.
    lock.Init(5);
    lock.isSuccess = false;
    lock.active = true;
    RunSeconds(0.9f);
    EXPECT_FALSE(Game().isGameOver);
    RunSeconds(0.2f);
    EXPECT_TRUE(Game().isGameOver);
}

// The bar uses 6 of the balloon's 14, and the 8 left over take the rope from 30 to 22.
TEST_F(Locks, ABarCrumblesAndLetsWhatIsLeftOfTheBalloonThrough) {
    Play(R"({"lock": 30, "pieces": [{"kind": "bar", "value": 6}]})");
    Float({2, -3}, 3, 14);
    RunSeconds(4);
    EXPECT_FALSE(Piece<RopeBar>().object.ActiveSelf());
    EXPECT_EQ(Piece<Rope>().value, 22);
}

// A block's number is its scale times `valuePerScale`, with the fraction cut off rather than
// rounded: 0.257 x 100 = 25.7 gives 25, 1.5 x 9 = 13.5 gives 13, and 1.25 x 8 gives 10. The third
// block appears late, inside a delayed piece, and must follow the same rule.
TEST_F(Locks, ABlockSizedByItsScaleShowsAndTakesTheNumberThatItsSizeGives) {
    Play(R"({"lock": 30, "pieces": [
        {"kind": "enemyBlock", "at": [-2.5, 3], "scale": 0.257, "valuePerScale": 100},
        {"kind": "enemyBlock", "at": [2, 0], "scale": 1.5, "valuePerScale": 9, "drain": 2},
        {"kind": "delayed", "seconds": 0.1,
         "piece": {"kind": "enemyBlock", "at": [-2.5, -3], "scale": 1.25, "valuePerScale": 8}}]})");
    RunSeconds(1);
    const std::pair<int, const char*> shown[] = {{25, "25"}, {13, "13"}, {10, "10"}};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(Piece<EnemyBlock>(index).value, shown[index].first) << index;
        EXPECT_EQ(Piece<EnemyBlock>(index).text->Text(), shown[index].second) << index;
    }

    // Meets the middle block, where a balloon of 6 brings 13 down to 7. The block's text has to
    // follow its value.
    Float({2, -3}, 2, 6);
    RunSeconds(3);
    EXPECT_EQ(Piece<EnemyBlock>(1).value, 7);
    EXPECT_EQ(Piece<EnemyBlock>(1).text->Text(), "7");
    EXPECT_EQ(Piece<Rope>().value, 30) << "the balloon was used up on the block";
}

// The boss falls from 40 to 16, which is 24, or twice the balloon's 12. The empty balloon count
// shows that the balloon did not survive the meeting.
TEST_F(Locks, TheBossIsPaidAndThenSwallowsTheBalloon) {
    Play(R"({"lock": {"kind": "boss", "value": 40, "drain": 5}})");
    Float({0, 2}, 2.5f, 12);
    RunSeconds(3);
    EXPECT_EQ(Piece<RopeBoss>().value, 16);
    EXPECT_EQ(BalloonManager::Instance()->BallsCount(), 0);
}

TEST_F(Locks, AKeyCounterWaitsForTheFingerToLift) {
    Play(R"({"lock": {"kind": "keyCounter"}, "pieces": [{"kind": "key", "at": [-2, 3], "value": 8}]})");
    RopeBase& counter = Piece<RopeCollectibleCounter>();
    EXPECT_EQ(counter.text->Text(), "1");
    Float({-2, 0}, 2, 12);
    // The finger goes down away from the balloon that breaks the key and stays down. The count may
    // reach 0 meanwhile, but the room must not climb while the player is still inflating.
    Press({2, -4});
    RunSeconds(1.8f);
    EXPECT_EQ(counter.value, 0);
    EXPECT_FALSE(counter.opened);
    Input::LiftFinger();
    RunFrames(3);
    EXPECT_TRUE(counter.opened);
}

TEST_F(Locks, AnInactiveKeyCounterLeavesItsCountAsItWas) {
    Play(R"({"lock": {"kind": "keyCounter"}, "pieces": [{"kind": "key", "at": [-2, 3], "value": 8}]})");
    RopeBase& counter = Piece<RopeCollectibleCounter>();
    counter.active = false;
    // The key breaks while the counter is inactive, so neither its value nor its text may move.
    // The broken key must still open the lock within two frames of the counter waking.
    Piece<Collectible>().BreakRope();
    RunFrames(3);
    EXPECT_EQ(counter.value, 1);
    EXPECT_EQ(counter.text->Text(), "1");
    counter.active = true;
    RunFrames(2);
    EXPECT_TRUE(counter.opened);
}

TEST_F(Locks, SocketsConnectThroughAChainOfBalloons) {
    Play(R"({"lock": {"kind": "socketCounter"}, "pieces": [
        {"kind": "socket", "at": [-3.9, 3.6]}, {"kind": "socket", "at": [3.9, 3.6]}, {"kind": "socket", "at": [0, -5.6]}]})");
    RopeBase& counter = Piece<RopeConnectCounter>();
    // A single balloon connects no two sockets, so all three stay on the count.
    Float({-2.2f, 0}, 4.2f, 1);
    RunSeconds(2);
    EXPECT_EQ(counter.value, 3);
    // These two complete a chain between two of the sockets, which takes the count from 3 to 1.
    Float({2.2f, -2}, 4.2f, 1);
    Float({-2.2f, -3.5f}, 4, 1);
    RunSeconds(3);
    EXPECT_EQ(counter.value, 1);

    // Unlike the survival lock, this counter gives no second of grace: running out of moves with a
    // socket left loses within two frames.
    Moves().SetNumberOfMove(0);
    RunFrames(2);
    EXPECT_TRUE(Game().isGameOver);
}

// The holder contains no enemies, so in the room in play this counter would have nothing to wait
// for. In an upper room it has to stay shut, both as time passes and when a revival wakes the
// locks.
TEST_F(Locks, ACounterInAnUpperRoomBidesItsTime) {
    EnterLevel(2);
    StartPlay();
    Object& holder = Game().Rooms()[1]->object.AddChild("NoEnemies");
    RopeBase& counter =
        Instantiate("Counter", &holder, [](Object& root) -> RopeBase& { return RopeEnemiesCounter::Build(root); });
    RunSeconds(0.5f);
    Framework::Events().onClickedReviveButtonAtGameOver.Raise(true);
    RunSeconds(0.5f);
    EXPECT_FALSE(counter.opened);
    EXPECT_EQ(Game().CurrentLevelIndex(), 0);
}

TEST_F(Locks, TheChestStartsFromItsSavedRemainder) {
    Play(R"({"lock": 30})");
    const int full = Chest().value;
    // A saved 0 stands for a full chest, and a remainder above the full value is cut down to it.
    // The value used is written back, and the gauge shows the part already paid: with three fifths
    // left it stands at 0.4.
    for (const auto& [saved, start] : {std::pair{0, full}, {full * 3 / 5, full * 3 / 5}, {full + 100, full}}) {
        Prefs::SetInt(RopeEndChest::RemainderKey, saved);
        ReloadScene();
        EXPECT_EQ(Chest().value, start);
        EXPECT_EQ(Prefs::GetInt(RopeEndChest::RemainderKey), start);
        EXPECT_NEAR(Chest().gaugeParent->transform.LocalScale().y, 1 - float(start) / float(full), 1e-4f);
    }
}

TEST_F(Locks, AWinSavesAllThatWasPaidIntoTheChestThoughItsCountLags) {
    Play(R"({"lock": 30})");
    const int full = Chest().value;
    WinWith(300);
    EXPECT_GT(Chest().GetCurrentValue(), full - 300);
    // The chest writes its full value when it starts, so a stored number other than `full` marks
    // the moment when the win was saved.
    RunUntil([full] { return Prefs::GetInt(RopeEndChest::RemainderKey) != full; });
    EXPECT_EQ(Prefs::GetInt(RopeEndChest::RemainderKey), full - 300);
}

// With 10 left in the chest, a balloon of 900 opens it. The star's amount is read before the win,
// and the round without a star destroys it first, so the reward there is 0 and the win must still
// come through.
TEST_F(Locks, AnOpenedChestPaysItsCoinsOnceAndWinsWithOrWithoutAStar) {
    Play(R"({"lock": 30})");
    int opened = 0;
    for (const bool hasStar : {true, false}) {
        Prefs::SetInt(RopeEndChest::RemainderKey, 10);
        ReloadAt(1);
        StartPlay();
        const int reward = hasStar ? Chest().collectibleStar->amount : 0;
        if (!hasStar) Chest().collectibleStar->object.Destroy();
        const int before = Coins();
        WinWith(900);
        EXPECT_TRUE(Chest().opened);
        // A coin for each move left is saved with the win, and flies home later.
        EXPECT_EQ(Coins() - before, reward + Moves().NumberOfMove());
        EXPECT_EQ(Prefs::GetInt(RopeEndChest::OpenedCountKey), ++opened);
        // The remainder ends at 0, which the next load reads as a full chest.
        RunUntil([] { return Prefs::GetInt(RopeEndChest::RemainderKey) == 0; });
    }
}

// The room's description asks for a star, but the one found under the room is the chest's. The
// second star is built by hand in the end room with two balloons in line beneath it, and the coins
// rise by 7, not 14.
TEST_F(Locks, AStarPaysTheFirstBalloonToPassAndExistsOnlyInTheEndRoom) {
    Play(R"({"lock": 30, "pieces": [{"kind": "star"}]})");
    EXPECT_TRUE(Piece<CollectibleStar>().isChest) << "the room lost its own";

    Game().levelEnd->object.SetActive(true);
    CollectibleStar& star = Instantiate("Star", &Game().levelEnd->object, [](Object& root) -> CollectibleStar& {
        return CollectibleStar::Build(root, 7);
    });
    star.transform.SetPosition2D({0, 0});
    const int before = Coins();
    for (const float y : {-2.f, -4.f}) Float({0, y}, 1, 1);
    RunSeconds(3);
    EXPECT_EQ(Coins() - before, 7);
}

}  // namespace
}  // namespace Testing
