/*
 * The target from the game's content sets the value of a rope, and a single balloon has to match
 * it. Update keeps offering the values of finished balloons to the rope, while OnBalloonCreated
 * bursts a balloon that is worth too little. Both balloon callbacks also ask the balloon manager
 * whether the last balloon has been used up.
 */
#include "minigames/largest/mini_game_largest.h"

#include "engine/text/world_text.h"
#include "framework/localization/qz_localization_manager.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/balloon_rules.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/locks/ropes/rope_one_balloon.h"
#include "gameplay/rooms/piece_fields.h"

using namespace Engine;

namespace Gonflo {

void MiniGameLargest::Build() {
    const Json& content = Info().content;
    content.AllowOnly({"target", "pieces"});
    target = Pieces::Positive<int>(content, "target");

    useBalloonManager = usePreBoosters = true;
    moves = Moves::OfLevel;
    bubbleNumber = target;
    bubbleInfoPosition = {-1.8f, -0.5f};
    object.Add<BalloonRules>(BalloonRules::Settings{.checkLastBalloon = true, .payCoins = false});

    rope = RopeOneBalloon::Build(object.AddChild("Rope"), target);
    AddShell();
    AddGoalLabel().SetText(fmt::format(fmt::runtime(Translate("Make a balloon of {0}")), target));

    AddPieces(object, content);
    for (Enemy* enemy : object.GetAllInChildren<Enemy>()) {
        // These count rounds of the mini-games, and not of the level list.
        enemy->object.SetActive(std::exchange(enemy->minimumLevelLoops, 0) <= GetMiniGameLevelLoop());
    }
}

void MiniGameLargest::Update() {
    MiniGameLevel::Update();
    // A balloon still being inflated is left out, as its value is not final.
    for (const Balloon* balloon : BalloonManager::Instance()->GetBalloons())
        if (!balloon->isInflating) rope->UpdateValue(balloon->balloonValue);
}

void MiniGameLargest::OnBalloonCreated(Balloon& balloon) {
    BalloonManager::Instance()->CheckGameOverOnLastBalloon();
    // The comparison is with the rope's present value, and a balloon that equals it is kept.
    if (balloon.balloonValue < rope->value) balloon.Explode(true);
}

void MiniGameLargest::OnBalloonCreatedButDestroyed(Balloon*) {
    BalloonManager::Instance()->CheckGameOverOnLastBalloon();
}

}  // namespace Gonflo
