#pragma once

#include <vector>

#include "engine/render/material.h"

namespace Gonflo {

class Balloon;

/// How the skin that the player chose in the shop is put on a balloon.
namespace BalloonSkin {

/// Never empty.
const std::vector<Engine::MaterialPtr>& Materials();
/// Gives it the skin's shape and one of those materials, whose pattern goes on a copy of `gradient` where gradients
/// are on. A patterned material brings its own hue, as the shop shows it. Returns the material that it wears.
Engine::MaterialPtr Dress(Balloon& balloon, const Engine::MaterialPtr& material, const Engine::Material& gradient);
/// What a balloon in `worn` inflates in: `glass`, or for a pattern a copy of it in the same hue.
Engine::MaterialPtr GlassFor(const Engine::Material& worn, const Engine::MaterialPtr& glass);
void CopyTexture(const Engine::Material& from, Engine::Material& to);

}  // namespace BalloonSkin
}  // namespace Gonflo
