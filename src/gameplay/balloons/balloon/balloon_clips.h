#pragma once

namespace Engine {
class Animator;
}

namespace Gonflo::BalloonClips {

/// Teaches the animator every clip of a balloon. They scale its own object, which rests at scale 1.
void AddAll(Engine::Animator& animator);

}  // namespace Gonflo::BalloonClips
