#pragma once

#include "engine/core/core.h"
#include "engine/render/material.h"

namespace Engine {
class Animator;
class MeshRenderer;
class TrailRenderer;
class WorldText;
}  // namespace Engine

namespace Gonflo {

/// The seen part of a mini-game's ball: a glossy sphere that knows a balloon's clips.
struct BallLook {
    Engine::Ref<Engine::MeshRenderer> skin;
    Engine::Ref<Engine::Animator> bounce;

    /// Adds it under `root`, that wide in `root`'s units.
    static BallLook Build(Engine::Object& root, Engine::MaterialPtr material, float diameter = 1);

    /// An empty number in its middle.
    Engine::WorldText& AddNumber() const;
    /// A streak in its colour, `width` world units wide.
    Engine::TrailRenderer& AddTrail(float width) const;

    void SetChildScale(Engine::Vec3 scale) const;
    void DisableChild() const;
    void EnableChild() const;
    void UpdateMaterial(Engine::MaterialPtr newMat) const;
    /// Turns the outline of this ball alone grey.
    void DeselectMaterial() const;
};

/// The jolt, the splat and the splash of a ball that bursts, in the colour of its `skin`. The ball itself stays.
void BallExplode(const Engine::Transform& ball, const Engine::MeshRenderer& skin);

}  // namespace Gonflo
