/*
 * Sets up a survival mini-game from its content file and decides when it is won. Build creates the
 * lock, the pieces and the EnemySpawner, which calls CheckSuccess after each broken lock. The two
 * balloon hooks ask the BalloonManager whether the last balloon has lost the game.
 */
#include "minigames/survival/mini_game_survival.h"

#include "engine/physics/physics_2d.h"
#include "engine/text/world_text.h"
#include "framework/localization/qz_localization_manager.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/balloon_rules.h"
#include "gameplay/locks/ropes/rope_number.h"
#include "gameplay/rooms/piece_fields.h"
#include "minigames/survival/enemy_spawner.h"

using namespace Engine;

namespace Gonflo {

void MiniGameSurvival::Build() {
    const Json& content = Info().content;
    content.AllowOnly({"lock", "targetWave", "gravity", "boards"});
    content.ReadInto("gravity", enableGravityForBalloons);
    const Json& board = HasNumberedLevels() ? ChooseBoard() : content;
    if (HasNumberedLevels()) board.AllowOnly({"targetWave", "pieces"});
    // Each loop through the levels adds a wave: a target of 5 on loop 2 becomes 7. The bubble and
    // the goal label below both use the sum.
    targetWave = Pieces::Positive<int>(board, "targetWave") + GetMiniGameLevelLoop();

    useBalloonManager = usePreBoosters = true;
    moves = Moves::OfLevel;
    win = Win::ThroughRoom;
    bubbleNumber = targetWave;
    bubbleInfoPosition = {-1.8f, 2};
    object.Add<BalloonRules>(BalloonRules::Settings{.checkLastBalloon = true});

    // Has to exist by the time the spawner wakes, as that searches the level for it.
    RopeNumber::Build(object.AddChild("Rope"), Pieces::Positive<int>(content, "lock"));
    AddShell();
    AddGoalLabel().SetText(fmt::format(fmt::runtime(Translate("Survive and reach wave {0}")), targetWave));
    AddPieces(object, board);
    EnemySpawner::Build(object.AddChild("EnemySpawner"));
}

void MiniGameSurvival::Start() {
    MiniGameLevel::Start();
    // Gravity is shared by the whole physics world, so both cases write it.
    Physics2D::SetGravity(enableGravityForBalloons ? Physics2D::DefaultGravity : Vec2(0));
}

// Returns whether the game is won, not just whether this wave reached the target, so the spawner
// stops after an earlier win too.
bool MiniGameSurvival::CheckSuccess(int currentWave) {
    if (currentWave >= targetWave) DoSuccess();
    return IsWon();
}

void MiniGameSurvival::OnBalloonCreated(Balloon& balloon) {
    balloon.SetTextAlpha(1);
    BalloonManager::Instance()->CheckGameOverOnLastBalloon();
}

void MiniGameSurvival::OnBalloonCreatedButDestroyed(Balloon*) {
    BalloonManager::Instance()->CheckGameOverOnLastBalloon();
}

}  // namespace Gonflo
