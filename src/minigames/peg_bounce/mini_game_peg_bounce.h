#pragma once

#include "gameplay/balloons/balloon.h"
#include "minigames/base/mini_game_level.h"

namespace Gonflo {

class BalloonPegBounce;
class PegBouncePortion;

/// Each move drops a ball through numbered pegs, and each touch takes one off a peg. Pop them all.
class MiniGamePegBounce : public MiniGameLevel {
public:
    static constexpr float PlayerBallSpeed = 5;
    /// A finger's sideways offset from the launcher counts this many times, so that a flat shot is within reach.
    static constexpr float SidewaysWeight = 2.5f;

    /// The heading of a shot, in degrees from -180 to 0, for a finger at that offset from the launcher.
    static float AimFor(Engine::Vec2 offset);

    const PegBouncePortion& GetCurrentPortion() const { return *portion; }
    /// Those that still stand.
    const std::vector<BalloonHandle>& Pegs() const { return pegs; }
    bool IsLoaded() const { return waitingBall; }

    void OnPegHit(Balloon& peg);

private:
    void Build() override;
    void Start() override;
    void FixedUpdate() override;
    void OnFingerDown(const Engine::Gesture& gesture) override;
    void OnFingerUp(const Engine::Gesture&) override;
    void OnRevived() override;

    void FollowShot();
    void Reload();

    Engine::Ref<PegBouncePortion> portion;
    std::vector<BalloonHandle> pegs;
    Engine::Ref<BalloonPegBounce> waitingBall;
    /// In flight.
    Engine::Ref<BalloonPegBounce> playerBall;
    /// Where the launcher points, and where it is turning to.
    float heading = -90;
    float aim = -90;
    /// A finger has aimed since the last shot.
    bool hasAimed = false;
};

}  // namespace Gonflo
