/*
 * Runs survival rounds as a cycle driven by the rope lock. SetUpRound closes the lock at a new
 * value and adds enemies; when the lock reports a win, OnSuccess pauses play and cashes the
 * balloons in, and the callback of one chosen balloon leads to OnRoundCompleted. That ends the
 * game, opens the survival menu, or goes through an interstitial to LaunchNextRound, whose
 * AddMoves routine lifts the pause. `rounds` holds the current round throughout and is written in
 * SetUpRound alone. The spawner has to sit below a Level that also holds a RopeNumber.
 */
#include "minigames/survival/enemy_spawner.h"

#include "engine/text/world_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_check.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/utility/scene/s_util.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/moves/move_grant.h"
#include "gameplay/locks/ropes/rope_number.h"
#include "gameplay/rooms/piece_kinds.h"
#include "gameplay/rooms/room_layout.h"
#include "geometry/curves/curve_authoring.h"
#include "geometry/spawning/poisson_disc_spawner.h"
#include "minigames/survival/mini_game_survival.h"
#include "progression/survival/survival_mode_manager.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/ab_test_handler.h"
#include "theme/typography.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int FirstLock = 75;
constexpr int LockStep = 5;
constexpr int LeastLock = 50;
constexpr int MovesPerRound = 7;
/// In place of those that are left, in a run of the survival menu.
constexpr int MovesPerMenuRound = 3;

constexpr int LeastValueWithCoins = 10;
constexpr float CashInDelay = 0.5f;
constexpr float CashInStagger = 0.2f;

constexpr Vec2 SpawnArea{7.4f, 9.6f};
constexpr float SpawnSpacing = 1.4f;
constexpr float SpawnClearance = 0.6f;
constexpr float AppearSeconds = 0.5f;

constexpr Color WatermarkColor = Theme::Palette::Ink.WithAlpha(0.13f);
constexpr float PulseScale = 1.25f;
constexpr float PulseSeconds = 0.25f;

// Adds large faint text one sorting step above the backdrop.
WorldText& AddWatermark(Object& parent, std::string_view text, float y, float size) {
    Object& mark = parent.AddChild("Watermark");
    mark.transform.SetLocalPosition({0, y, RoomLayout::BackdropZ});
    // Faint, on the backdrop: what is on the screen lies over it.
    mark.Add<DeclaredOverlap>().overAnything = true;
    return mark.Add<WorldText>(text, Theme::Type::Plain(size, WatermarkColor), RoomLayout::BackdropOrder + 1);
}

void PauseGameplay(bool pause) {
    BalloonManager::Instance()->PauseGameplay(pause);
}

}  // namespace

void Pieces::BuildEnemySpawner(Object& piece, const Json& entry) {
    AllowFields(entry, {});
    EnemySpawner::Build(piece);
}

EnemySpawner& EnemySpawner::Build(Object& root) {
    auto& spawner = root.Add<EnemySpawner>();
    Object& area = root.AddChild("Area");
    area.transform.SetLocalPosition2D({0, -0.6f});
    CurveAuthoring::AddRectangle(area, SpawnArea);
    auto& points = area.Add<PoissonDiscSpawner>();
    points.radiusBetweenPoints = SpawnSpacing;
    points.useRaycastToSpawn = true;
    points.layersToAvoid = 1;
    // Tested around each candidate point, apart from the spacing between the points themselves.
    points.radiusToTest = SpawnClearance;
    spawner.poissonDiscSpawner = points;

    AddWatermark(root, Translate("WAVE"), 1.9f, 1.2f);
    spawner.roundText = AddWatermark(root, "", -0.6f, 5);
    spawner.roundText->FitInto({SpawnArea.x, 0});
    return spawner;
}

// Needs the lock to be in the level already, and `roundText`, which Build assigns only after
// adding this component, because UpdateText uses both.
void EnemySpawner::Awake() {
    level = object.GetInParents<Level>();
    ropeNumber = level->object.GetInChildren<RopeNumber>();
    ropeNumber->roundWon.Subscribe(*this, &EnemySpawner::OnSuccess);
    UpdateText();
}

// Falls by 5 a round down to a floor of 50: round 2 asks 65, round 4 asks 55, and from round 5 on
// it stays at 50. The first round gets its 75 from Init instead.
int EnemySpawner::DefineRopeValue(int round) {
    return std::max(FirstLock - LockStep * round, LeastLock);
}

void EnemySpawner::Init() {
    // With the survival menu, its rounds come through `InitLevel`, and a mini-game starts on the room's own lock.
    if (ABTestHandlerSO::Instance().NEW_SURVIVAL) return;
    InitLevel({.RopeValue = FirstLock, .EnemyPrefabs = {Enemy::Build}});
}

// Play resumes as soon as the round is set up, unlike LaunchNextRound, which stays paused until
// the moves are counted in.
void EnemySpawner::InitLevel(const SurvivalRoundInfo& roundInfo) {
    PauseGameplay(true);
    SetUpRound(roundInfo);
    PauseGameplay(false);
}

// Leaves pausing to its callers, and expects play to be paused while it swaps the lock and adds
// enemies.
void EnemySpawner::SetUpRound(const SurvivalRoundInfo& roundInfo) {
    rounds = roundInfo.RoundIndex;
    UpdateText();
    ropeNumber->Init(roundInfo.RopeValue);
    ropeNumber->active = true;
    AddEnemy(roundInfo.EnemyPrefabs, roundInfo.NbEnemy);
}

void EnemySpawner::OnSuccess() {
    // Nothing in this method lifts the pause, so it also holds after the early return for a game
    // already lost or won.
    PauseGameplay(true);
    QZPoolManager::Instance().FadeAllSplats();
    const GameManager& game = *GameManager::Instance();
    if (game.isGameOver || game.isSuccess) return;

    // The pause takes the one under the finger away.
    std::vector<Balloon*> balloons = BalloonManager::Instance()->GetBalloons();
    std::erase_if(balloons, [](const Balloon* balloon) { return balloon->isInflating; });
    if (balloons.empty()) return OnRoundCompleted();

    const auto hasCoins = [](const Balloon* balloon) { return balloon->balloonValue >= LeastValueWithCoins; };
    // Searching from the back finds the coin balloon with the longest stagger, so the round closes
    // after the other coin balloons have had their turn. With no coins at all, the last balloon
    // closes it.
    const auto lastWithCoins = std::find_if(balloons.rbegin(), balloons.rend(), hasCoins);
    const Balloon* closing = lastWithCoins != balloons.rend() ? *lastWithCoins : balloons.back();
    // Runs after a delay, when the spawner may be gone, hence the Ref and its test. Only one
    // balloon carries it, so the round completes once.
    const auto complete = [spawner = Ref(this)] {
        if (spawner) spawner->OnRoundCompleted();
    };
    // Counts the coin balloons so far, to space them 0.2 s apart. For values 12, 3 and 20, the 12
    // gets 0.5 s, the 3 a random 0.6 to 1.0 s, and the 20 closes with 0.7 s.
    int cashed = 0;
    for (Balloon* balloon : balloons) {
        if (balloon == closing)
            balloon->DOScaleBalloon(CashInDelay + CashInStagger * float(cashed), complete);
        else if (hasCoins(balloon))
            balloon->DOScaleBalloon(CashInDelay + CashInStagger * float(cashed++));
        else
            balloon->DOScaleBalloon(CashInDelay + Random::Shared().Range(0.1f, 0.5f));
    }
}

void EnemySpawner::OnRoundCompleted() {
    auto* miniGame = dynamic_cast<MiniGameSurvival*>(level.Get());
    // Asks about the wave that would come next: with a target of 5, breaking the lock of round 4
    // wins. Other kinds of level fail the cast and play on.
    if (miniGame && miniGame->CheckSuccess(rounds + 1)) return;
    if (SurvivalModeManager::IsPlayingRound()) return SurvivalModeManager::Instance()->OpenSurvivalMenu(false);
    QZKelda::ShowInterstitial(
        *this, [this] { LaunchNextRound(); }, "SURVIVAL");
}

void EnemySpawner::LaunchNextRound() {
    SetUpRound({.RoundIndex = rounds + 1, .RopeValue = DefineRopeValue(rounds + 1), .EnemyPrefabs = {Enemy::Build}});
    // The round is set up first, while still paused; the routine hands control back once the moves
    // are in.
    StartRoutine(AddMoves(DefineNbMoveInTransition()));
}

int EnemySpawner::DefineNbMoveInTransition() {
    if (!SurvivalModeManager::IsPlayingRound()) return MovesPerRound;
    CanvasMove::Instance()->SetNumberOfMove(0);
    return MovesPerMenuRound;
}

Routine EnemySpawner::AddMoves(int count) {
    // CountMovesIn gives the seconds to wait. The lock keeps its success flag until then, and it
    // is cleared before play resumes.
    co_await RealSeconds(CountMovesIn(count));
    ropeNumber->isSuccess = false;
    PauseGameplay(false);
}

void EnemySpawner::AddEnemy(const std::vector<Template<Enemy>>& templates, int count) {
    if (templates.empty()) return;
    for (const Vec3& position : GetRandomPositions(count)) {
        const Template<Enemy>& build = Random::Shared().Pick(templates);
        Enemy& enemy = Instantiate("Enemy", &level->object, [&](Object& root) -> Enemy& {
            root.transform.SetPosition(position);
            return build(root);
        });
        // Not through the usual helper, which would end a pulsing enemy's own tween.
        const Vec3 scale = enemy.transform.LocalScale();
        // Starts at a quarter of the size the template gave it and springs back to that size, so
        // the scale must be read after the build.
        enemy.transform.SetLocalScale(scale / 4.f);
        Tweens::Scale(enemy.transform, scale, AppearSeconds).SetEase(Ease::OutElastic);
    }
}

std::vector<Vec3> EnemySpawner::GetRandomPositions(int count) const {
    std::vector<Vec3> points = poissonDiscSpawner->GetPositionsInsidePolygon().value_or(std::vector<Vec3>());
    // All or nothing: 3 wanted with 2 points found gives no enemy. Ruling out a negative count
    // also protects the resize below, which would take it as a huge size.
    if (count < 0 || std::ssize(points) < count) return {};
    // Shuffled before the cut, so that the points kept are a random pick and not the first ones
    // generated.
    Random::Shared().Shuffle(points);
    points.resize(count);
    for (Vec3& point : points) point = poissonDiscSpawner->transform.TransformPoint(point);
    return points;
}

void EnemySpawner::UpdateText() {
    ropeNumber->rounds = rounds;
    // The steps of a run count from 0.
    roundText->SetText(std::to_string(SurvivalModeManager::IsPlayingRound() ? rounds + 1 : rounds));
    // Two yoyo loops grow the number to 1.25 and bring it back, in half a second altogether.
    if (rounds > 1) SUtil::SetAndDoScale(roundText->transform, 1, PulseScale, PulseSeconds).SetLoops(2, LoopType::Yoyo);
}

}  // namespace Gonflo
