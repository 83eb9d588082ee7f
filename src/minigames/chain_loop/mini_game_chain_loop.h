#pragma once

#include "engine/render/material.h"
#include "minigames/base/mini_game_level.h"
#include "minigames/chain_loop/ball_chain.h"

namespace Gonflo {

class ChainLoopPortion;

/// A chain of coloured balls creeps towards a hole. Shots join it, and three of a colour in a row burst.
class MiniGameChainLoop : public MiniGameLevel {
public:
    static constexpr float PlayerBallSpeed = 20;
    /// The launcher keeps this many degrees above the horizontal.
    static constexpr float LowestAim = 20;

    const BallChain& Chain() const { return chain; }
    const ChainLoopPortion& Portion() const { return *portion; }
    /// The ball in the launcher, if there is one.
    const BalloonChainLoop* WaitingBall() const { return waitingBall; }
    /// Whether the last shot has had all its effects: bursts, gaps closed and the move back.
    bool IsSettled() const;

    /// Makes a shot part of the chain beside the ball that it hit, unless the chain is busy.
    void AddPlayerBallToList(BalloonChainLoop& shot, const BalloonChainLoop& hit);

private:
    void Build() override;
    void Start() override;
    void FixedUpdate() override;
    void OnFingerDown(const Engine::Gesture& gesture) override;
    void OnFingerUp(const Engine::Gesture&) override;
    /// The finger may still be down, aiming, when the game ends.
    void OnWon() override;
    void OnLost() override;
    void OnRevived() override;

    /// Gives whether balls are still closing a gap.
    bool MoveChain();
    void PlaceBalls();
    void TurnLauncher();
    void FollowShot();
    void SpawnNewBallForPlayer();
    void CheckGroups();
    Engine::Routine AwaitInsertion();
    Engine::Routine BurstAll(std::vector<Engine::Ref<BalloonChainLoop>> balls);

    BallChain chain;
    Engine::Ref<ChainLoopPortion> portion;
    std::vector<Engine::MaterialPtr> balloonMaterials;
    Engine::Ref<BalloonChainLoop> waitingBall;
    /// The last shot, until it has joined the chain or left play.
    Engine::Ref<BalloonChainLoop> playerBall;
    /// Degrees from straight up: where the launcher points, and where it is turning to.
    float launcherAngle = 0;
    float playerRotation = 0;
    /// Bursts since the chain last began to move back.
    int groupJustExploded = 0;
    bool firstTouch = false;
    bool playerBallIsMoving = false;
    bool playerBallAnimation = false;
    bool checkGroups = false;
};

}  // namespace Gonflo
