#pragma once

#include <vector>

#include "engine/render/particles/particle_settings.h"
#include "theme/palette.h"

namespace Kit {

/// What tells one puff of sparkles from another.
struct Sparkles {
    int count = 30;
    /// They start anywhere in this box, and up to `radius` out from there.
    Engine::Vec2 area;
    float radius = 0;
    Engine::ParticleSettings::Range lifetime{0.6f, 1};
    Engine::ParticleSettings::Range speed{450, 1000};
    Engine::ParticleSettings::Range size{36, 80};
    std::vector<Engine::Color> palette{Theme::Palette::Yellow, Engine::Color::White, Theme::Palette::Pink};
};

/// A puff of star sparkles that slow down as they fly, set off by a screen and played in real time, so that a pause
/// of the game does not hold it. It plays when asked.
Engine::ParticleSettings SparkleBurst(const Sparkles& look);

}  // namespace Kit
