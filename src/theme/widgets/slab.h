#pragma once

#include <optional>

#include "engine/ui/graphics/graphic.h"
#include "theme/palette.h"

namespace Theme {

/// The game's chunky shape: a rounded face with a highlight, standing on a darker lip. All lie inside its rectangle.
class Slab : public Engine::Graphic {
public:
    Tone tone;
    bool glossy = true;
    /// Unless set, these two follow the size.
    std::optional<float> radius;
    std::optional<float> lip;

    explicit Slab(Tone tone = Tone::Blue) : tone(tone) {}

    float Radius() const;
    float Lip() const;

    void Draw(Engine::Batch& batch) const override;
};

struct SlabShape {
    float radius;
    float lip;
    bool glossy = true;
};

/// For graphics and renderers that paint the shape themselves.
void DrawSlab(Engine::Batch& batch, const Engine::Rect& area, const Tone& tone, const SlabShape& shape);

}  // namespace Theme
