#pragma once

#include <optional>

#include "engine/render/material.h"

namespace Engine {

/// A material as one renderer draws it, with its overrides applied, and the light on it. The light comes from the
/// viewer's upper left, wherever the camera is, and what faces the viewer keeps its own colour.
struct Surface {
    /// Between and beyond the two lines of a gradient.
    enum class Band { Below, Between, Above };

    struct HeightGradient {
        float bottomLine;
        float topLine;
        Color below, bottom, top, above;
    };

    const Material* material;
    Color color;
    Color overlay;
    Color highlight;
    Color shade;
    float gloss;
    Color outlineColor;
    float outlineWidth;
    Sprite texture;
    std::optional<HeightGradient> gradient;
    std::optional<float> progress;

    Surface(const Material& material, const PropertyBlock& overrides);

    bool IsSolid() const { return color.a >= 1 && !material->transparent && !material->additive && !progress; }
    bool IsOutlined() const { return outlineWidth > 0 && outlineColor.a > 0; }

    /// A see-through thing shows its own shadow through itself, which would muddy it at full strength.
    float ShadowStrength() const { return material->additive ? 0 : Clamp01(color.a * color.a * color.a); }

    Band BandAt(float y) const;
    /// Before the light, at a world height.
    Color ColorAt(float y) const { return ColorAt(y, BandAt(y)); }
    Color ColorAt(float y, Band band) const;
    Color LitSide(Color base) const;
    Color ShadedSide(Color base) const;
    /// For a unit normal in view space.
    Color Lit(Color base, Vec3 normal) const;
    /// Where that normal lies in the crisp highlight, whose edge is the unit circle.
    static Vec2 InHighlight(Vec3 normal);
};

}  // namespace Engine
