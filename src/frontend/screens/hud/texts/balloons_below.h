#pragma once

#include "engine/core/time/routine.h"

namespace Engine {
class Object;
}

namespace Gonflo {

/// A word shown high on the screen between two rooms keeps clear of the balloons, which gather at the top of the room
/// they leave until that room carries them down, and rise back to the top as the climb ends; and of the enemies of the
/// room that the climb brings down through it.
class BalloonsBelow {
public:
    /// For a word whose middle lies at `middleShare` of the screen's height from its bottom, and that reaches
    /// `halfHeight` canvas units above and below it on the canvas that holds `word`.
    BalloonsBelow(const Engine::Object& word, float middleShare, float halfHeight);

    /// Until no balloon reaches the word, or the longest wait for that has passed: then `Reached` says which.
    Engine::Wait Passed() const;
    /// Whether a balloon in play reaches the word now, or an enemy lies across its height.
    bool Reached() const;

private:
    /// The share of the screen's height that the balloons stay under.
    float line;
    /// The word's height on the screen, in pixels, with the gap that it keeps.
    float bottom, top;
    float latest;
};

}  // namespace Gonflo
