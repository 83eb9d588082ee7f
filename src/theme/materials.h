#pragma once

#include "engine/render/material.h"
#include "theme/palette.h"

/// The surfaces of the game's world. Each call makes a new material: keep it to share it.
namespace Theme::Materials {

/// Balloons, balls and whatever else is round and shiny.
Engine::MaterialPtr Glossy(Engine::Color color);
/// Glossy inside an ink line `width` world units thick, for what must stand out.
Engine::MaterialPtr Outlined(Engine::Color color, float width = 0.05f);
Engine::MaterialPtr Metal(Engine::Color color = Palette::Mist);
/// Soft and matt: props, ledges, ground.
Engine::MaterialPtr Matte(Engine::Color color);
/// White, shading to lilac.
Engine::MaterialPtr Wall();
/// Exactly that colour, whatever the light.
Engine::MaterialPtr Flat(Engine::Color color);
/// Flat, blending between two world heights.
Engine::MaterialPtr Backdrop(float bottomY, Engine::Color bottom, float topY, Engine::Color top);

}  // namespace Theme::Materials
