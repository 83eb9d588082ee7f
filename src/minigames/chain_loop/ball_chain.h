#pragma once

#include <vector>

#include "engine/core/math/random.h"
#include "engine/core/ref.h"

namespace Gonflo {

class BalloonChainLoop;

/// The rules of a chain of coloured balls on a track, in distances from the track's start. It moves no object.
class BallChain {
public:
    static constexpr float Diameter = 1;
    /// The chain rushes in as far as this, and never backs out beyond it.
    static constexpr float EntryDistance = 5;

    struct Link {
        float distance = 0;
        int colorID = 0;
        bool canMove = true;
        Engine::Ref<BalloonChainLoop> ball;
    };
    struct Step {
        /// Some ball is still rushing to close a gap.
        bool catchingUp = false;
        bool reachedEnd = false;
    };

    /// The head first. Those at 0 or below have yet to come in.
    std::vector<Link> links;
    float length = 0;
    /// In units a second.
    float ballSpeed = 0.75f;

    /// Lines up balls for three quarters of the track, with no three alike in a row.
    void Fill(int maxColors, Engine::Random& random);
    Step Advance(float seconds);
    /// Puts `link` just behind or ahead of the ball at `hit`, and pushes those ahead to make room. Gives its index.
    int Insert(Link link, int hit, bool behind);
    /// The balls that are in, and in a run of three or more of a colour. A gap does not break a run.
    std::vector<int> FindGroups() const;
    /// In order of first appearance.
    std::vector<int> Colors() const;

    /// Backs up for a time that grows with the number of bursts.
    void MoveBack(int bursts);
    bool IsMovingBack() const { return groupExplodedTimer > 0; }
    /// Takes every ball that is in back by that much at once.
    void Rewind(float distance);

private:
    void MarkMovers();

    float groupExplodedTimer = 0;
};

}  // namespace Gonflo
