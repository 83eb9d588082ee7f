#include "minigames/merge/mini_game_merge.h"

#include <bit>

#include "engine/text/world_text.h"
#include "framework/localization/qz_localization_manager.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/balloon_rules.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/locks/ropes/rope_2048.h"
#include "gameplay/rooms/piece_fields.h"
#include "minigames/base/spawn_balloons.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// How long the balloons have to find one another after the last move, and after each merge.
constexpr float LastBalloonWait = 3;
constexpr float MergeWait = 2;
/// Keeps the highest colour's value within an int.
constexpr int MostDoublings = 16;

/// A board is written in the values of the first loop, in which colour 0 is worth 2.
int ColorOf(const Json& value) {
    const auto number = unsigned(value.As<int>());
    const int color = std::countr_zero(number) - 1;
    if (!std::has_single_bit(number) || color < 0 || color > BalloonInfo::Max())
        value.Fail(fmt::format("must be a power of two from 2 to {}", 2 << BalloonInfo::Max()));
    return color;
}

bool IsOutOfMoves() {
    return CanvasMove::Instance()->NumberOfMove() <= 0;
}

}  // namespace

void MiniGameMerge::Build() {
    Info().content.AllowOnly({"unnumbered", "boards"});
    const Json& board = HasNumberedLevels() ? ChooseBoard() : Info().content["unnumbered"];
    board.AllowOnly({"target", "balloons", "pieces"});
    if (!HasNumberedLevels()) firstPowerOfTwo += std::min(GetMiniGameLevelLoop(), MostDoublings);
    const int targetColor = ColorOf(board["target"]);
    target = ValueOf(targetColor);

    useBalloonManager = usePreBoosters = true;
    moves = Moves::OfLevel;
    lossDelay = 0;
    bubbleInfoPosition = {-1.8f, -1.2f};
    object.Add<BalloonRules>(BalloonRules::Settings{.merge = true, .checkLastBalloon = true});

    rope =
        Rope2048::Build(object.AddChild("Rope"), targetColor, GlobalVariables::Instance().mergeColorList[targetColor]);
    rope->value = target;
    AddShell();
    AddGoalLabel().SetText(fmt::format("{} {}", Translate("Merge balloons to reach"), target));
    AddPieces(object, board);
    ReadBalloons(board["balloons"]);
}

void MiniGameMerge::ReadBalloons(const Json& entries) {
    spawner = object.Add<SpawnBalloons>();
    spawner->level = this;
    spawner->paintsByColorId = true;
    for (const Json& entry : entries.Items()) {
        entry.AllowOnly({"value", "at", "size"});
        const int color = ColorOf(entry["value"]);
        spawner->balloonInfos.push_back(
            {Vec3(entry["at"].As<Vec2>(), 0), Pieces::Positive<float>(entry, "size"), ValueOf(color), color});
    }
}

void MiniGameMerge::Start() {
    MiniGameLevel::Start();
    BalloonManager::Instance()->AddBalloons(spawner->SpawnBalloon());
}

void MiniGameMerge::OnBalloonCreated(Balloon& balloon) {
    UpdateBalloonValue(balloon);
    if (IsOutOfMoves()) BalloonManager::Instance()->CheckGameOverOnLastBalloon(LastBalloonWait);
}

void MiniGameMerge::Update() {
    MiniGameLevel::Update();
    if (!IsPlaying() || rope->value <= 0) return;

    BalloonManager& manager = *BalloonManager::Instance();
    for (const Balloon* balloon : manager.GetBalloons()) {
        if (balloon->isMerging) manager.CheckGameOverOnLastBalloon(MergeWait);
        if (balloon->isInflating || balloon->balloonValue < target) continue;
        SaveMinigameProgression();
        return rope->UpdateValue(balloon->balloonValue);
    }
    // Not when it is announced, which is before the hit has taken its moves.
    if (std::exchange(wasHit, false) && IsOutOfMoves()) DoGameOver();
}

// The balloon manager writes a value by size in each physics step.
void MiniGameMerge::LateUpdate() {
    const BalloonManager& manager = *BalloonManager::Instance();
    if (manager.IsBalloonInflating()) UpdateBalloonValue(*manager.CurrentBalloon());
}

}  // namespace Gonflo
