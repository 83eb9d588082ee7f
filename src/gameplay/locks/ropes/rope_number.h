#pragma once

#include "gameplay/locks/rope_base.h"
#include "gameplay/locks/ropes/rope_template.h"

namespace Gonflo {

/// The lock of a survival round. Breaking it wins the round and leaves the room closed.
class RopeNumber : public RopeBase {
public:
    /// The round is won; whoever starts the next one clears it.
    bool isSuccess = false;
    /// The rounds survived, which a loss reports. Whoever runs the rounds keeps it up to date.
    int rounds = 0;
    Engine::Event<> roundWon;

    static RopeNumber& Build(Engine::Object& root, int value, const RopeSpan& span = {});

    void BreakRope() override;

private:
    void Start() override;
    void Update() override;
    void LoseIfOutOfMoves();
    void LoseRound();

    Engine::RoutineHandle delayedCall;
};

}  // namespace Gonflo
