/*
 * Runs mini-games inside the booted game and checks the rules of their shared base and the quirks
 * of single games. Load puts the choice of game, board and level into global state and then loads
 * the Level scene, and Touch gives the press that sets a game going. From there a test forces a
 * situation by moving bodies, adding colliders or calling DoGameOver, DoSuccess and Revive, lets
 * frames pass, and reads the outcome from the game or from GameManager. Config flags are
 * singletons too, so a flag that shapes how a level is built is set before Load. A load replaces
 * the scene, so references to its objects are fetched again after each one.
 */
#include "minigames/base/mini_game_level.h"

#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/flat/line_renderer.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/text/world_text.h"
#include "framework/events/game_events.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/room/main_camera_parent.h"
#include "gameplay/flow/score/forced_level.h"
#include "gameplay/locks/enemy_block.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/rooms/room_layout.h"
#include "minigames/balls_in_cups/balloon_balls_in_cups.h"
#include "minigames/balls_in_cups/balloons_in_cups_destroyer.h"
#include "minigames/balls_in_cups/balls_in_cups_portion.h"
#include "minigames/balls_in_cups/color_cup.h"
#include "minigames/balls_in_cups/mini_game_balls_in_cups.h"
#include "minigames/base/loose_box.h"
#include "minigames/base/mini_game_progress.h"
#include "minigames/base/portion.h"
#include "minigames/bonus/bonus_level_manager.h"
#include "minigames/chain_loop/chain_loop_portion.h"
#include "minigames/chain_loop/mini_game_chain_loop.h"
#include "minigames/pachinko/mini_game_pachinko_level_pit.h"
#include "minigames/peg_bounce/mini_game_peg_bounce.h"
#include "minigames/qz/balloon_qz.h"
#include "minigames/qz/balloon_qz_center.h"
#include "minigames/qz/qz_portion.h"
#include "minigames/qz/tween_rotation_qz.h"
#include "minigames/splitter/cannon_ball_splitter.h"
#include "minigames/splitter/mini_game_splitter.h"
#include "minigames/splitter/player_cannon.h"
#include "minigames/spring_jump/mini_game_spring_jump.h"
#include "minigames/stacking/platform_fall.h"
#include "minigames/survival/enemy_spawner.h"
#include "minigames/zig_zag/mini_game_zig_zag.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"
#include "startup/game_test.h"

using namespace Engine;
using namespace Gonflo;

namespace {

/// A game that only counts what the base tells it.
class Probe : public MiniGameLevel {
public:
    int starts = 0;
    int touches = 0;
    // Set this before the revive: OnRevived then wins from inside the base's own handling of the
    // revive.
    bool winsOnRevive = false;

private:
    void Build() override { AddShell(); }
    void OnStart() override { ++starts; }
    void OnFingerLanded(const Gesture&) override { ++touches; }
    void OnRevived() override {
        if (winsOnRevive) DoSuccess();
    }
};

// Holds the steps that the tests share. The helpers reach the running game through singletons and
// scene searches, so they work only once a level has been loaded.
class MiniGameLevelTest : public Testing::GameTest {
protected:
    void SetUp() override {
        Testing::GameTest::SetUp();
        // The doubled braces are fmt's escape for single ones, so the second argument becomes a
        // JSON object that holds 3 under LevelKey.
        Boot(R"({"ABTestList": {"MINIGAMES": true, "MINIGAMES_GRID": true}})", fmt::format(R"({{"{}": 3}})", LevelKey));
    }
    // Everything the level is chosen by is written before the scene is loaded, and half a second
    // then passes so that the scene is up before a test looks into it. The board is an index from
    // 0, while sagaLevel is the level number forced on the game.
    void Load(const std::string& name, int board = 0, int sagaLevel = 5) {
        GlobalVariables& globals = GlobalVariables::Instance();
        globals.OrderMiniGames({name});
        globals.gameMode = EGameMode::MINIGAME_MODE;
        globals.miniGameLevelIndex = board;
        ForcedLevel::Set(sagaLevel);
        Use<Scenes>().Load(SceneIndex::Level);
        RunSeconds(0.5f);
    }
    // Registers Probe under the name of a real game, so the usual route through Load builds a
    // Probe instead. The touch has already been given on return, so the probe's touches stand at
    // 1. The reference holds until the next load.
    Probe& LoadProbe(int board = 0) {
        MiniGameLevel::Register<Probe>("Largest");
        Load("Largest", board);
        Touch();
        return *FindInScene<Probe>();
    }
    // A whole tap, pressed for three frames and then lifted, with two more frames for the release
    // to be handled. In a game that shoots, this also fires a shot, which later steps may have to
    // wait out.
    void Touch() {
        Input::PressFinger({270, 20});
        RunFrames(3);
        Input::LiftFinger();
        RunFrames(2);
    }
    static GameManager& Game() { return *GameManager::Instance(); }
    static RopeBase& Lock() { return *Game().currentGameLevel->FirstLock(); }
    // The text must match in full; a label that merely contains it does not count.
    static bool HasGoal(std::string_view text) {
        return std::ranges::count(FindAllInScene<WorldText>(), text, &WorldText::Text) > 0;
    }
    // Adds a bare box collider with no rigidbody. The layer decides what a game takes it for: the
    // tests use ENEMY for a hazard and WALL for something solid.
    static void AddObstacle(int layer, Vec2 position, Vec2 size) {
        Instantiate("Obstacle", nullptr, [=](Object& root) -> BoxCollider2D& {
            root.SetLayer(layer);
            root.transform.SetPosition2D(position);
            return root.Add<BoxCollider2D>(size);
        });
    }
    // Raises the same event as the button on the game over screen. The tests let 0.6 seconds pass
    // after a loss before they call it.
    static void Revive() { Framework::Events().onClickedReviveButtonAtGameOver.Raise(true); }
};

TEST_F(MiniGameLevelTest, AGameStartsOnceAndHearsTheFingerOnlyWhileItIsPlayed) {
    Probe& probe = LoadProbe();
    EXPECT_EQ(probe.touches, 1);
    EXPECT_FALSE(Shows("MOVES"));

    // The first result stands: the success called right after the loss must change nothing, and
    // the tap made while the game is lost must not be counted.
    probe.DoGameOver();
    probe.DoSuccess();
    Touch();
    RunSeconds(0.6f);
    EXPECT_TRUE(Game().isGameOver && !Game().isSuccess);

    Revive();
    RunFrames(2);
    Input::PressFinger({270, 500});
    RunFrames(5);
    EXPECT_EQ(probe.starts, 1);
    // One touch from LoadProbe and one after the revive make 2; the tap between them was dropped.
    // The ball count of 0 shows that the press did not launch an ordinary ball either.
    EXPECT_EQ(probe.touches, 2);
    EXPECT_EQ(BalloonManager::Instance()->BallsCount(), 0);

    // The same check the other way round: after a win, a loss is ignored.
    probe.DoSuccess();
    probe.DoGameOver();
    RunSeconds(1);
    EXPECT_TRUE(Game().isSuccess && !Game().isGameOver);
}

TEST_F(MiniGameLevelTest, AReviveThatLeavesNothingToDoReachesTheWinScreen) {
    Probe& probe = LoadProbe();
    probe.winsOnRevive = true;
    probe.DoGameOver();
    RunSeconds(0.6f);
    Revive();
    // The win is declared while the revive is still being carried out, so the test waits for the
    // button itself and not just for the success flag.
    RunUntil([this] { return CanTap("Next"); });
}

TEST_F(MiniGameLevelTest, ProgressOnlyRises) {
    // Winning board n saves n + 1 unless more is saved already. Board 2 saves 3, board 0 would
    // save 1 and so leaves the 3, and board 3 raises it to 4. The order of the pairs matters, as
    // each pass builds on the progress of the one before.
    for (const auto& [board, saved] : {std::pair(2, 3), {0, 3}, {3, 4}}) {
        Probe& probe = LoadProbe(board);
        probe.DoSuccess();
        EXPECT_EQ(MiniGameProgress::Reached(probe.Info()), saved) << board;
    }
}

TEST_F(MiniGameLevelTest, AnIndexPastTheBoardsWrapsAndEachLoopMakesAGameHarder) {
    constexpr int SecondLoop = 75;
    // Index 49 is one full loop of 25 boards plus 24, so the goal shown has to be the one of index
    // 24.
    Load("Merge", 25 + 24);
    EXPECT_TRUE(HasGoal("Merge balloons to reach 1024"));
    Load("Survival", 10, SecondLoop);
    EXPECT_TRUE(HasGoal("Survive and reach wave 4"));
    // The same board at level 5, Load's default, and then at level 75: the later loop adds a
    // second enemy.
    Load("Largest");
    EXPECT_EQ(FindAllInScene<Enemy>().size(), 1u);
    Load("Largest", 0, SecondLoop);
    EXPECT_EQ(FindAllInScene<Enemy>().size(), 2u);

    // Switched off only now, as the loads above rely on the grid. Without it, board index 0 at
    // level 75 comes with a lock of 512.
    ABTestHandlerSO::Instance().MINIGAMES_GRID = false;
    Load("Merge", 0, SecondLoop);
    EXPECT_EQ(Lock().value, 512);
}

TEST_F(MiniGameLevelTest, EachWaveAddsAnEnemyAndMovesEvenWhenNoBalloonIsLeftToCloseIt) {
    Load("Survival", 8);
    Touch();
    // Counted after the first touch, so enemies that belong to the board are left out of the sums
    // below.
    const auto enemies = FindAllInScene<Enemy>().size();
    int waves = 0;
    for (const int value : {75, 65, 60, 55, 50}) {
        ASSERT_EQ(Lock().value, value);
        // The pass number is added to the starting count: none extra on the first wave, four on
        // the fifth. The increment sits inside the check, so waves also counts the passes, the
        // last one included.
        EXPECT_EQ(FindAllInScene<Enemy>().size(), enemies + waves++);
        const int moves = CanvasMove::Instance()->NumberOfMove();
        Lock().UpdateValue(value);
        // The wait grows with the value of the wave: 75 / 20 + 1 is 4.75 seconds and 50 / 20 + 1
        // is 3.5.
        RunSeconds(float(value) / 20 + 1);
        // The last wave ends in the win, so there are no seven extra moves to look for. A win that
        // came too soon would leave the loop early and show up in the count of waves below.
        if (Game().isSuccess) break;
        EXPECT_FALSE(BalloonManager::Instance()->IsGameInPause());
        EXPECT_EQ(CanvasMove::Instance()->NumberOfMove(), moves + 7);
    }
    EXPECT_TRUE(Game().isSuccess);
    EXPECT_EQ(waves, 5);
}

TEST_F(MiniGameLevelTest, WithTheSurvivalMenuOnTheSurvivalGamesFirstWaveHasNoEnemy) {
    // The flag has to be on before the load, because it is the make-up of the first wave that is
    // checked.
    ABTestHandlerSO::Instance().NEW_SURVIVAL = true;
    Load("Survival");
    Touch();
    EXPECT_EQ(Lock().value, 75);
    EXPECT_TRUE(FindAllInScene<Enemy>().empty());
    const int moves = CanvasMove::Instance()->NumberOfMove();
    Lock().UpdateValue(75);
    // A little longer than the 4.75 seconds that the test above allows for a wave of 75.
    RunSeconds(5);
    EXPECT_EQ(Lock().value, 65);
    EXPECT_EQ(FindAllInScene<Enemy>().size(), 1u);
    EXPECT_EQ(CanvasMove::Instance()->NumberOfMove(), moves + 7) << "a mini-game is no round of the menu";
}

TEST_F(MiniGameLevelTest, APieceThatTouchesTwoPitsAtOnceCountsInOne) {
    Load("Pachinko");
    const auto addPit = [](Object& root) -> MiniGamePachinkoLevelPit& {
        return MiniGamePachinkoLevelPit::Build(root, Json::Parse(R"({"at": [0, -4], "value": 9})"));
    };
    const auto& first = Instantiate("Pit", nullptr, addPit);
    const auto& second = Instantiate("Pit", nullptr, addPit);
    // The piece appears at the centre of both pits, so it meets them in the same step. They start
    // at 9 + 9 = 18; a piece worth 2 that counts once leaves 16, and one counted twice would leave
    // 14.
    QZPoolManager::Instance().SpawnBalloonPachinko({0, -4, 0}, 0.5f).balloonValue = 2;
    RunFrames(3);
    EXPECT_EQ(first.CurrentValue() + second.CurrentValue(), 16);
}

TEST_F(MiniGameLevelTest, ThePachinkosLastPiecesWinEvenWhenTheyAlsoSpendTheLastMove) {
    Load("Pachinko");
    Touch();
    RunSeconds(2.5f);
    ASSERT_TRUE(MiniGameLevel::Current()->IsPlaying());
    // No frame runs between emptying the moves and emptying the pits, so the game finds the
    // conditions for losing and for winning together, and the win has to take precedence.
    CanvasMove::Instance()->SetNumberOfMove(0);
    for (MiniGamePachinkoLevelPit* pit : FindAllInScene<MiniGamePachinkoLevelPit>()) pit->UpdateValue(0);
    RunSeconds(1);
    EXPECT_TRUE(Game().isSuccess);
    EXPECT_FALSE(Game().isGameOver);
}

TEST_F(MiniGameLevelTest, PachinkoPiecesWearTheirOwnLookInTheThreeColoursOfTheirBalloon) {
    constexpr Color Main{0.9f, 0.2f, 0.1f}, Highlight{0.8f, 0.7f, 0.6f}, Shade{0.3f, 0.1f, 0.5f};
    for (const bool gradient : {true, false}) {
        Load("Pachinko");
        // Set before the pieces are made below, since it is their material that is compared.
        ABTestHandlerSO::Instance().gradientBalloon.GradientBalloon_ANDROID = gradient;
        // As a patterned skin wears it: its own colour in every band.
        const MaterialPtr worn = Material::Glossy("Worn", Main);
        worn->SetColor(Property::HighlightColor, Highlight);
        worn->SetColor(Property::ShadeColor, Shade);
        worn->SetGradient(-3, Main, 3, Main);
        Balloon& split = QZPoolManager::Instance().SpawnBalloon(Vec3(0, -2, 0), 2);
        split.UpdateMaterial(worn);
        split.balloonValue = 5;
        // Handing the balloon to the game is what splits it into pieces, so its material and value
        // must be in place by now.
        MiniGameLevel::Current()->OnBalloonCreated(split);

        const std::vector<Balloon*> balloons = FindAllInScene<Balloon>();
        // A piece is told from the balloon it came from by its pool. Balloons without a pool are
        // passed over, and the check after this guards against finding none.
        const auto first = std::ranges::find_if(
            balloons, [&split](const Balloon* balloon) { return balloon->Pool() && balloon->Pool() != split.Pool(); });
        ASSERT_NE(first, balloons.end());
        const Material& piece = *(*first)->renderers.front()->SharedMaterial();
        EXPECT_EQ(piece.GetColor(), Main);
        EXPECT_EQ(piece.GetColor(Property::HighlightColor), Highlight);
        EXPECT_EQ(piece.GetColor(Property::ShadeColor), Shade);
        const Material& rig = *MainCameraParent::Instance()->GradientMaterial();
        // Only this colour depends on the gradient flag: with it on, the piece takes the colour
        // from the camera rig's material, and with it off the answer is Clear. The three colours
        // above are the same in both passes.
        EXPECT_EQ(piece.GetColor(Property::OverTopColor, Color::Clear),
                  gradient ? rig.GetColor(Property::OverTopColor) : Color::Clear)
            << gradient;
    }
}

TEST_F(MiniGameLevelTest, TheCupGameIsNotLostOnceWonNorWonWhileLost) {
    for (const bool winFirst : {true, false}) {
        Load("BallsInCups");
        Touch();
        auto& game = *FindInScene<MiniGameBallsInCups>();
        BalloonBallsInCups& ball = *game.GetCurrentPortion().balloonList.front();
        // Finds the first cup whose colour matches the ball's, or with false the first whose
        // colour differs. The result is dereferenced unchecked, so the portion must have a cup of
        // both sorts.
        const auto cupOf = [&](bool same) -> ColorCup& {
            return **std::ranges::find_if(game.GetCurrentPortion().cupList,
                                          [&](const auto& cup) { return (cup->colorID == ball.colorID) == same; });
        };
        if (winFirst) {
            game.OnBallInCupCollision(ball, cupOf(true));
            // Bounced out of its cup and onto the thorns.
            ball.transform.SetPosition(FindInScene<BalloonsInCupsDestroyer>()->transform.Position());
        } else {
            // The wrong cup loses the game; the right one straight after it must not turn that
            // into a win.
            game.OnBallInCupCollision(ball, cupOf(false));
            game.OnBallInCupCollision(ball, cupOf(true));
        }
        RunSeconds(1);
        // Shows that the first pass tested something: the ball has to be gone, which means it did
        // meet the thorns after the win.
        EXPECT_FALSE(ball.object.ActiveSelf() && winFirst) << "the thorns were missed";
        EXPECT_EQ(game.IsWon() && Game().isSuccess, winFirst);
        EXPECT_EQ(game.IsLost() || Game().isGameOver, !winFirst);
    }
}

TEST_F(MiniGameLevelTest, ACupBallStrandedOutOfEveryScoopsReachLosesAfterThreeSeconds) {
    Load("BallsInCups");
    Touch();
    auto& game = *FindInScene<MiniGameBallsInCups>();
    BalloonBallsInCups& ball = *game.GetCurrentPortion().balloonList.front();
    // Lodged in a corner, where no scoop can tip it on.
    auto& body = ball.object.Require<Rigidbody2D>();
    // A kinematic body does not fall, so the ball stays where it is put for the whole wait.
    body.SetType(BodyType::Kinematic);
    body.Stop();
    ball.transform.SetPosition2D({-3.9f, 6});
    RunFrames();
    // The precondition of the test: no scoop has the ball in its reach, otherwise the wait would
    // not count towards a loss.
    ASSERT_EQ(game.GetCurrentPortion().ShapeAt(ball), nullptr);
    // The two waits stand on either side of the limit: 2.9 seconds is still in play, 3.1 is lost.
    RunSeconds(2.9f);
    EXPECT_FALSE(game.IsLost());
    RunSeconds(0.2f);
    EXPECT_TRUE(game.IsLost());
}

TEST_F(MiniGameLevelTest, ACannonBallThatTouchesTwoBalloonsAtOnceHitsOne) {
    constexpr int BoardWithTwoFours = 5;
    Load("Splitter", BoardWithTwoFours);
    auto& game = *FindInScene<MiniGameSplitter>();
    // Piles all targets on the spot where the ball is fired, so it overlaps both from the start.
    // There is no Touch in this test, as that would send off a second ball.
    for (const auto& target : game.Targets()) target.balloon->transform.SetPosition2D({0, 0});
    CannonBallSplitter::Fire(game, Vec3(0), {0, 1});
    RunFrames(3);
    // Two fours make 8. One hit takes 1 and leaves 7; a hit on each would leave 6.
    EXPECT_EQ(game.Targets()[0].balloon->balloonValue + game.Targets()[1].balloon->balloonValue, 7);
}

TEST_F(MiniGameLevelTest, TheSplittersCannonBallsLeaveAtTheTopOfTheFrame) {
    Load("Splitter");
    Touch();
    // The touch fired a ball of its own.
    RunUntil([] { return !FindInScene<CannonBallSplitter>(); });
    auto& game = *FindInScene<MiniGameSplitter>();
    const float top = RoomLayout::Height / 2;
    // Along the right wall, where no balloon stands, a unit below the top and rising 10 a second.
    CannonBallSplitter::Fire(game, game.transform.TransformPoint({4, top - 1, 0}), {0, 10});
    // At 10 units a second and 60 frames a second, three frames lift the ball by 0.5, still half a
    // unit short of the top. Six more bring the rise to 1.5, half a unit past it.
    RunFrames(3);
    ASSERT_TRUE(FindInScene<CannonBallSplitter>()) << "still in the room";
    RunFrames(6);
    EXPECT_FALSE(FindInScene<CannonBallSplitter>()) << "half a unit above the frame";
}

TEST_F(MiniGameLevelTest, ABalloonThatComesDownOnTheSplittersBarrelLoses) {
    // The offset is the gap between balloon and barrel: at -0.05 they overlap slightly and the
    // game is lost, at 0.1 they are just clear of each other.
    for (const auto& [over, loses] : {std::pair(-0.05f, true), {0.1f, false}}) {
        Load("Splitter");
        Touch();
        auto& game = *FindInScene<MiniGameSplitter>();
        Balloon& balloon = *game.Targets().front().balloon;
        const Vec2 cannon = game.Cannon().transform.Position2D();
        // Places the balloon straight above the barrel. The height adds the top of the barrel's
        // hit area, its radius and the balloon's own radius, which is half its scale, so `over`
        // alone decides whether they touch.
        balloon.transform.SetPosition2D(
            cannon + Vec2(0, PlayerCannon::HitTop + PlayerCannon::HitRadius + balloon.Scale() / 2 + over));
        balloon.body->SetType(BodyType::Kinematic);
        balloon.body->Stop();
        RunFrames(3);
        EXPECT_EQ(game.IsLost(), loses) << over;
    }
}

// Tests of the cannon itself, in a game that is already running and whose balloons are parked at
// height 5.
class SplitterCannon : public MiniGameLevelTest {
protected:
    void SetUp() override {
        MiniGameLevelTest::SetUp();
        Load("Splitter");
        Touch();
        // Out of the way, so that none comes down on the cannon.
        for (const auto& target : FindInScene<MiniGameSplitter>()->Targets()) {
            // Kinematic and stopped, so the balloons stay up there; each keeps its x and changes
            // only its height.
            target.balloon->body->SetType(BodyType::Kinematic);
            target.balloon->body->Stop();
            target.balloon->transform.SetPosition2D({target.balloon->transform.Position().x, 5});
        }
        RunFrames();
    }
    static PlayerCannon& Cannon() { return *FindInScene<PlayerCannon>(); }
    static Vec2 OnScreen(Vec2 point) { return Camera::Main()->WorldToScreenPoint(Vec3(point, 0)); }
};

TEST_F(SplitterCannon, RollsToTheFingerInAStepAndStopsAtAWallHoweverHardItIsPushed) {
    const Vec2 start = Cannon().transform.Position2D();
    // The length of one world unit on the screen, found by projecting two points. It lets the
    // finger's moves be given in world units whatever the camera's scale.
    const Vec2 oneUnit = OnScreen(start + Vec2(1, 0)) - OnScreen(start);
    Input::PressFinger(OnScreen(start));
    RunFrames(2);
    Input::MoveFinger(OnScreen(start) + oneUnit);
    RunFrames(2);
    EXPECT_NEAR(Cannon().transform.Position().x, start.x + 1, 0.01f);
    // Pushes on in half units, from 1 up to 14.5 units from the start, one frame at a time. The
    // cannon must end at Reach, neither driven through the wall nor lifted by the pressure.
    for (int push = 2; push < 30; ++push) {
        Input::MoveFinger(OnScreen(start) + oneUnit * float(push) / 2.f);
        RunFrames();
    }
    EXPECT_NEAR(Cannon().transform.Position().x, PlayerCannon::Reach, 0.01f);
    EXPECT_NEAR(Cannon().transform.Position().y, start.y, 0.01f);
    Input::LiftFinger();
}

TEST_F(SplitterCannon, ComesBackOnTheFloorWhenItDropsOffTheScreen) {
    const Vec2 rest = Cannon().transform.Position2D();
    Cannon().transform.SetPosition2D({2, rest.y - 40});
    RunFrames(2);
    // Both coordinates are compared, so the cannon returns to where it rested and not to the floor
    // below x 2.
    EXPECT_THAT(Cannon().transform.Position2D(), Testing::IsNear(rest, 0.01f));
}

TEST_F(MiniGameLevelTest, TheSplittersReviveRemovesTheBoxesInViewAndItsWinTheRest) {
    Load("Splitter");
    Touch();
    MiniGameLevel& game = *MiniGameLevel::Current();
    // Builds a box as a child of the game at the given height. Height 5 is in view and 40 is far
    // above it.
    const auto addBox = [&game](float y) -> Object& {
        const auto build = [y](Object& root) -> LooseBox& {
            root.transform.SetPosition2D({3, y});
            LooseBox::BuildOne(root, Json::Parse(R"({"size": [1, 1]})"));
            return root.Require<LooseBox>();
        };
        return Instantiate("Box", &game.object, build).object;
    };
    const Object& seen = addBox(5);
    const Object& unseen = addBox(40);
    game.DoGameOver();
    RunSeconds(0.6f);
    Revive();
    RunSeconds(1.1f);
    // The boxes are read after their removal, so the test counts on them being switched off and
    // not destroyed.
    EXPECT_TRUE(!seen.ActiveSelf() && unseen.ActiveSelf());
    game.DoSuccess();
    RunSeconds(1.1f);
    EXPECT_FALSE(unseen.ActiveSelf());
}

TEST_F(MiniGameLevelTest, TheInvadersReviveBreaksTheBlocksInSightAndLeavesThoseToCome) {
    Load("Invader");
    Touch();
    RunSeconds(0.5f);
    std::vector<Ref<Portion>> shown, hidden;
    // Portions still to come are inactive, so the search has to include those. The conditional
    // picks the list that each portion is added to.
    for (Portion* portion : FindAllInScene<Portion>(Search::IncludeInactive))
        (portion->object.ActiveSelf() ? shown : hidden).emplace_back(*portion);
    ASSERT_FALSE(shown.empty() || hidden.empty());
    MiniGameLevel::Current()->DoGameOver();
    RunSeconds(0.6f);
    Revive();
    RunSeconds(0.5f);
    // Counts the blocks left in a portion. A reference may be empty by now, so it is tested before
    // use. ActiveSelf is the block's own flag, so blocks in a portion that is itself inactive
    // still count.
    const auto standing = [](const Ref<Portion>& portion) {
        return std::ranges::count_if(portion->enemyBlocks,
                                     [](const Ref<EnemyBlock>& block) { return block && block->object.ActiveSelf(); });
    };
    for (const Ref<Portion>& portion : shown) EXPECT_EQ(standing(portion), 0);
    for (const Ref<Portion>& portion : hidden) EXPECT_EQ(standing(portion), std::ssize(portion->enemyBlocks));
    EXPECT_TRUE(MiniGameLevel::Current()->IsPlaying());
}

TEST_F(MiniGameLevelTest, TwoHazardsAtOnceCostTheZigZagOneLife) {
    Load("ZigZag");
    Touch();
    const auto& game = *FindInScene<MiniGameZigZag>();
    const auto addSpare = [&game](Object& root) -> PlayerBalloon& {
        // Each spare is put on top of the player as a trigger, so all three are collected at once
        // and the lives go from 0 to 3.
        root.transform.SetPosition2D(game.playerBalloon->Position());
        PlayerBalloon& spare = PlayerBalloon::Build(root, Color::White);
        spare.collider->SetTrigger(true);
        return spare;
    };
    for (int spare = 0; spare < 3; ++spare) Instantiate("Spare", nullptr, addSpare);
    RunFrames(3);
    ASSERT_EQ(game.SpareLives(), 3);

    game.playerBalloon->transform.SetPosition2D({0, 4});
    // The boxes reach from 0.25 to 0.75 on either side of the balloon's centre, so it touches both
    // in the same step. Paying for each would leave 1 life instead of 2.
    for (const float x : {-0.5f, 0.5f}) AddObstacle(LayersInt::ENEMY, {x, 4}, Vec2(0.5f));
    RunFrames(3);
    EXPECT_EQ(game.SpareLives(), 2);
    EXPECT_LT(game.playerBalloon->Position().y, 3) << "back at the checkpoint";
}

TEST_F(MiniGameLevelTest, TheChainGamesAimGoesAtTheEndEvenWithTheFingerDown) {
    for (const bool won : {false, true}) {
        Load("ChainLoop");
        Input::PressFinger({270, 300});
        RunFrames(3);
        auto& game = *FindInScene<MiniGameChainLoop>();
        const auto& ray = *game.Portion().playerBallPos->GetInChildren<LineRenderer>();
        ASSERT_TRUE(ray.Enabled());
        // The finger is still down here, so the aim has to be taken away by the end of the game
        // and not by a release.
        won ? game.DoSuccess() : game.DoGameOver();
        RunFrames(2);
        EXPECT_FALSE(ray.Enabled()) << won;
        // Lifted before the next pass, so that its press is a new one.
        Input::LiftFinger();
        RunFrames(2);
    }
}

TEST_F(MiniGameLevelTest, TheChainGameStillShootsWhenTheFingerLiftsAfterALoss) {
    Load("ChainLoop");
    Touch();
    auto& game = *FindInScene<MiniGameChainLoop>();
    // The launcher may be empty after the touch, and without a ball in it the final check would
    // pass for nothing.
    RunUntil([&game] { return game.WaitingBall() != nullptr; });
    Input::PressFinger({270, 300});
    RunFrames(3);
    game.DoGameOver();
    Input::LiftFinger();
    RunFrames(2);
    EXPECT_EQ(game.WaitingBall(), nullptr) << "the ball in the launcher left it";
}

TEST_F(MiniGameLevelTest, ASteeredBalloonStaysWhollyOnTheScreen) {
    Load("SpringJump");
    Touch();
    const PlayerBalloon& balloon = *FindInScene<MiniGameSpringJump>()->playerBalloon;
    const Camera& camera = *Camera::Main();
    for (const float side : {0.f, 540.f}) {
        // Across the whole screen, which is more than enough.
        Input::PressFinger({540 - side, 800});
        RunFrames(2);
        for (int frame = 0; frame < 20; ++frame) {
            // The finger starts at the opposite edge and goes the whole width of 540: frame / 19
            // runs from 0 to exactly 1 over the 20 frames.
            Input::MoveFinger({Lerp(540 - side, side, float(frame) / 19), 800});
            RunFrames(1);
        }
        RunSeconds(0.5f);
        Input::LiftFinger();
        RunFrames(2);
        // The outermost point of the balloon, 0.5 from its centre on the side it is steered to, in
        // screen pixels. It must come to rest within 2 pixels of the screen's edge.
        const float edge = camera.WorldToScreenPoint(Vec3(balloon.Position() + Vec2(side > 0 ? 0.5f : -0.5f, 0), 0)).x;
        EXPECT_NEAR(edge, side, 2) << "towards " << side;
    }
}

TEST_F(MiniGameLevelTest, AFallingPlatformTakesOneBounceAndComesBackWithARevive) {
    Load("SpringJump");
    Touch();
    auto& game = *FindInScene<MiniGameSpringJump>();
    const PlayerBalloon& balloon = *game.playerBalloon;
    const Vec2 below = balloon.Position() + Vec2(0, 1.5f);
    Object& portion = game.Portions().front()->object;
    // The platform hangs 1.5 above the balloon's present place, and the balloon is then set 1
    // above the platform with no speed, so it falls onto it from a known height.
    const Collider2D& ghost = Instantiate("Ghost", &portion, [below](Object& root) -> Collider2D& {
        root.transform.SetPosition2D(below);
        PlatformFall::Build(root, {2, 0.5f});
        return *root.Get<Collider2D>();
    });
    balloon.ShowAt(below + Vec2(0, 1));
    balloon.body->Stop();
    // Upward speed means that the bounce has happened. The collider must be off by then, so a
    // second landing would go straight through.
    RunUntil([&] { return balloon.body->Velocity().y > 0; });
    EXPECT_FALSE(ghost.Enabled());
    EXPECT_NEAR(balloon.body->Velocity().y, MiniGameSpringJump::BounceSpeed, 1);

    game.DoGameOver();
    RunSeconds(0.6f);
    Revive();
    RunFrames(2);
    EXPECT_TRUE(ghost.Enabled());
}

TEST_F(MiniGameLevelTest, TheZigZagPicksUpSpeedEvenlyOverTwoSeconds) {
    Load("ZigZag");
    Touch();
    const Rigidbody2D& body = *FindInScene<MiniGameZigZag>()->playerBalloon->body;
    for (const float share : {0.5f, 1.f}) {
        // The seconds add up over the passes: after one the balloon climbs at half of full speed,
        // after two at all of it.
        RunSeconds(1);
        EXPECT_NEAR(body.Velocity().y, share * MiniGameZigZag::FullSpeed.y, 0.4f) << share;
    }
}

TEST_F(MiniGameLevelTest, AShotFliesOnPastAPinThatIsNotInTheLineOfFire) {
    Load("QZ");
    Object& wheel = FindInScene<QZPortion>()->tweenList[0]->object;
    // Hides the pins already on the wheel, so the count at the end takes in only what arrives
    // later.
    for (BalloonQZCenter* head : wheel.GetAllInChildren<BalloonQZCenter>()) head->object.Parent()->SetActive(false);
    for (BalloonQZ* ball : FindAllInScene<BalloonQZ>()) ball->transform.Translate({0.6f, 0, 0});
    // The box covers x 0.7 to 1.3 and y -2.5 to -1.5, beside the path of the balls, which were
    // just moved 0.6 to the right.
    AddObstacle(LayersInt::ENEMY, {1, -2}, {0.6f, 1});
    Touch();
    RunSeconds(0.5f);
    EXPECT_TRUE(MiniGameLevel::Current()->IsPlaying());
    // The one centre found is the shot that flew past the obstacle and reached the wheel.
    EXPECT_EQ(wheel.GetAllInChildren<BalloonQZCenter>().size(), 1u) << "new pins";
}

TEST_F(MiniGameLevelTest, EachPegShotMayDawdleForFiveSeconds) {
    Load("PegBounce");
    const auto& game = *FindInScene<MiniGamePegBounce>();
    AddObstacle(LayersInt::WALL, {0, 4.4f}, {9, 1});
    for (int shot = 0; shot < 2; ++shot) {
        Touch();
        // 4.5 seconds is short of the limit and 5.5 is beyond it. The second pass shows that the
        // time starts afresh with each shot.
        RunSeconds(4.5f);
        EXPECT_FALSE(game.IsLoaded()) << shot;
        RunSeconds(1);
        EXPECT_TRUE(game.IsLoaded()) << shot;
    }
}

TEST(PegBounceAim, TheLauncherNeverAimsUpAndWeighsSidewaysOffsets) {
    struct Case {
        Vec2 finger;
        float heading;
    };
    // A finger above the launcher counts as if it were as far below. Sideways offsets weigh 2.5
    // times as much: {1, -2.5} becomes 2.5 across and 2.5 down, which is -45, where the plain
    // angle would be about -68.
    for (const auto& [finger, heading] : {Case{{0, -3}, -90}, Case{{0, 3}, -90}, Case{{2, 0}, 0}, Case{{-2, 0}, -180},
                                          Case{{1, -2.5f}, -45}, Case{{-1, 2.5f}, -135}})
        EXPECT_NEAR(MiniGamePegBounce::AimFor(finger), heading, 1e-3f) << finger.x << ", " << finger.y;
}

TEST_F(MiniGameLevelTest, ABonusBuildsTheOfferedGameAndThenGivesTheLevelsBack) {
    GlobalVariables& globals = GlobalVariables::Instance();
    ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    const BonusLevelManager& bonus = *BonusLevelManager::Instance();
    RunFrames(2);
    EXPECT_FALSE(bonus.Available());
    hub.bonusLevel.Active = true;
    hub.miniGamesBadgeInGame.ActivatedOnAndroid = false;
    EXPECT_TRUE(bonus.Available());
    // One level past the first that offers: only an offer after every level reaches it.
    hub.bonusLevel.StartLvl = GameManager::GetLoadedLevel() - 1;
    // The level is 1 past the start. Zero, a negative number and 1 all mean every level; with 2
    // the next offer would come a level later, so there is none here.
    for (const auto& [frequency, offered] :
         {std::pair(0, true), std::pair(-2, true), std::pair(1, true), std::pair(2, false)}) {
        hub.bonusLevel.FreqLvl = frequency;
        EXPECT_EQ(bonus.Available(), offered) << "every " << frequency << " levels";
    }
    // Back to the defaults of the config type, so that the checks below each depend on the one
    // thing they change.
    hub.bonusLevel.StartLvl = QW_BonusLevel{}.StartLvl;
    hub.bonusLevel.FreqLvl = QW_BonusLevel{}.FreqLvl;
    EXPECT_TRUE(bonus.Available());
    hub.MINIGAMES = false;
    EXPECT_FALSE(bonus.Available());
    hub.MINIGAMES = true;
    // Empties the list and keeps the old one to put back: with no game to offer there is no bonus.
    const auto bonusGames = std::exchange(globals.bonusMiniGames, {});
    EXPECT_FALSE(bonus.Available());
    globals.bonusMiniGames = bonusGames;

    // Index 1 is also the number of the level that has a template of its own.
    globals.bonusMiniGames = {"Largest", "Merge"};
    // The offer can be either of the two games, so it is asked for again until the second one
    // comes up.
    do {
        RunFrames(1);
        BonusLevelManager::Instance()->LoadBonusLevel();
        RunSeconds(0.5f);
    } while (!Shows("Merge Balloons"));
    Tap("Play");
    RunSeconds(0.5f);
    EXPECT_EQ(MiniGameLevel::Current()->Info().name, "Merge");
    // A bonus is not offered from within a bonus.
    EXPECT_FALSE(bonus.Available());

    Touch();
    MiniGameLevel::Current()->DoSuccess();
    RunUntil([this] { return CanTap("Next"); });
    Tap("Next");
    RunUntil([] { return !MiniGameLevel::Current(); });
    // Leaving must undo all that the bonus set: the mode, the bonus flag and the forced level.
    EXPECT_TRUE(globals.IsNormalMode() && !globals.inBonusLevel && !ForcedLevel::IsSet());
}

}  // namespace
