#pragma once

#include "minigames/stacking/player_balloon.h"
#include "minigames/stacking/stack_game.h"

namespace Gonflo {

/// A stack that one balloon climbs, with the camera behind it. A hazard loses it, and passing the base of the last
/// portion wins it.
class ClimbingGame : public StackGame {
public:
    Engine::Ref<PlayerBalloon> playerBalloon;

    float GetProgression() const override;
    /// A balloon of the game has just popped on one.
    virtual void OnHazardHit() { DoGameOver(); }

protected:
    /// How fast the climber drifts up after the win, in units a second.
    float scrollSpeed = 1;
    /// The height at which the progress is 0.
    float levelStart = 0;
    /// Gives the walls and the falling platforms their climbing colours at the start.
    bool deepensWalls = true;

    /// For `Build`: the player, the progress bar, and the pieces that all these games have.
    void AddPlayer(Engine::Object& parent, Engine::Vec2 position, Engine::Color color);
    static Engine::Transform& Rig();
    /// Takes the camera that share of the way to `target`.
    static void MoveRig(Engine::Vec3 target, float share);
    /// Loses, and says so, when the balloon is more than `depth` below the camera.
    bool LosesByFalling(float depth);
    /// Removes the loose boxes in view and the saws and enemies near the camera, and brings fallen platforms back.
    void ClearTheWay() const;

    void Start() override;
    void FixedUpdate() override;
    void OnStart() override;
    void OnWon() override;
    void OnLost() override;
    /// Whether the portion should be awake, with the camera at that height.
    virtual bool IsNeeded(const Portion& portion, float cameraHeight) const;

private:
    /// One fixed step of play.
    virtual void Step() = 0;
    /// What has to pass the last portion.
    virtual Engine::Transform& Climber() const { return playerBalloon->transform; }
    /// What shrinks away at the win.
    virtual Engine::Object& Steered() const { return playerBalloon->object; }

    void UpdatePortions();
};

}  // namespace Gonflo
