/*
 * Makes materials from three of the engine's base kinds, glossy, lit and unlit, and sets further
 * properties where a look needs them.
 */
#include "theme/materials.h"

using namespace Engine;

namespace Theme::Materials {
namespace {

constexpr Color WallShade = Color::Hex(0x8579c9);
constexpr Color MetalShade = Color::Hex(0x2e3050);

}  // namespace

MaterialPtr Glossy(Color color) {
    return Material::Glossy("Glossy", color);
}

// The outline is always Ink; only the fill and the width vary.
MaterialPtr Outlined(Color color, float width) {
    MaterialPtr material = Material::Glossy("Outlined", color);
    material->SetColor(Property::OutlineColor, Palette::Ink);
    material->SetFloat(Property::OutlineWidth, width);
    return material;
}

// The fixed dark shade and a gloss of 1 set this apart from Glossy, whatever the colour.
MaterialPtr Metal(Color color) {
    MaterialPtr material = Material::Glossy("Metal", color);
    material->SetColor(Property::ShadeColor, MetalShade);
    material->SetFloat(Property::Gloss, 1);
    return material;
}

MaterialPtr Matte(Color color) {
    return Material::Lit("Matte", color);
}

MaterialPtr Wall() {
    MaterialPtr material = Material::Lit("Wall", Palette::Paper);
    material->SetColor(Property::ShadeColor, WallShade);
    return material;
}

MaterialPtr Flat(Color color) {
    return Material::Unlit("Flat", color);
}

MaterialPtr Backdrop(float bottomY, Color bottom, float topY, Color top) {
    MaterialPtr material = Material::Unlit("Backdrop", Color::White);
    // The gradient runs from `bottom` at height `bottomY` to `top` at `topY`, over a white base.
    material->SetGradient(bottomY, bottom, topY, top);
    return material;
}

}  // namespace Theme::Materials
