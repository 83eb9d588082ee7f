/*
 * Settles what a material looks like for one renderer, then works out colours from it on the
 * processor. The constructor resolves each property once, with overrides before the material's own
 * values. A painter then takes the base colour for a height from ColorAt and passes it through Lit
 * with a normal in view space. The material is only pointed to, so it must outlive the surface.
 */
#include "engine/render/mesh/surface.h"

namespace Engine {
namespace {

constexpr Vec2 TowardsLight{-0.45f, 0.89f};
/// How far a face turned to the light goes to white.
constexpr float Sheen = 0.4f;
/// How far a face seen edge-on goes to the shade, whichever way it is turned.
constexpr float RimShade = 0.4f;
constexpr float ShadeDarkening = 0.8f;
constexpr float ShadeRichness = 0.75f;
// Keep these two in step with ball.frag.
constexpr Vec2 HighlightSpot{-0.42f, 0.52f};
// GLM takes columns first: x becomes 3.1x + 2.4y, and y becomes -4.5x + 5.8y.
const glm::mat2 ToHighlight(3.1f, -4.5f, 2.4f, 5.8f);

}  // namespace

Surface::Surface(const Material& source, const PropertyBlock& overrides) : material(&source) {
    const auto colorOf = [&](std::string_view name, Color fallback) {
        return overrides.GetColor(name, source.GetColor(name, fallback));
    };
    const auto numberOf = [&](std::string_view name) { return overrides.GetFloat(name, source.GetFloat(name)); };
    const auto has = [&](std::string_view name) { return overrides.HasProperty(name) || source.HasProperty(name); };

    color = colorOf(Property::MainColor, Color::White);
    overlay = colorOf(Property::OverlayColor, Color::Clear);
    highlight = colorOf(Property::HighlightColor, Material::UsualHighlight);
    shade = colorOf(Property::ShadeColor, Material::UsualShade);
    gloss = source.lit ? numberOf(Property::Gloss) : 0;
    outlineColor = colorOf(Property::OutlineColor, Color::Black);
    // Makes the outline fade along with the body.
    outlineColor.a *= color.a;
    outlineWidth = numberOf(Property::OutlineWidth);
    texture = overrides.GetTexture(Property::MainTexture, source.GetTexture());
    if (has(Property::CurrentProgress)) progress = numberOf(Property::CurrentProgress);
    // A gradient needs both lines; its missing colours fall back from the outer bands to the inner
    // ones and then to the main colour.
    if (has(Property::TopLine) && has(Property::BottomLine)) {
        const Color bottom = colorOf(Property::GradientBottomColor, color);
        const Color top = colorOf(Property::GradientTopColor, color);
        const float bottomLine = numberOf(Property::BottomLine);
        gradient = {bottomLine,
                    std::max(numberOf(Property::TopLine), bottomLine),
                    colorOf(Property::BelowBottomColor, bottom),
                    bottom,
                    top,
                    colorOf(Property::OverTopColor, top)};
    }
}

Surface::Band Surface::BandAt(float y) const {
    if (!gradient) return Band::Between;
    // Both lines belong to Between. With lines at 0 and 2, a height of 2 is Between and 2.1 is
    // Above.
    return y < gradient->bottomLine ? Band::Below : y > gradient->topLine ? Band::Above : Band::Between;
}

Color Surface::ColorAt(float y, Band band) const {
    Color base = color;
    if (gradient) {
        const HeightGradient& g = *gradient;
        // The band comes separately from the height because two colours can meet at a line: at
        // `bottomLine`, Below gives `below` and Between gives `bottom`.
        base = band == Band::Below   ? g.below
               : band == Band::Above ? g.above
                                     : Lerp(g.bottom, g.top, InverseLerp(g.bottomLine, g.topLine, y));
    }
    // The overlay's alpha is only its strength. Alpha comes from `color` alone, so the fade that
    // MeshRenderer::Draw applies there reaches gradients too.
    return Lerp(base, overlay, overlay.a).WithAlpha(color.a);
}

Color Surface::LitSide(Color base) const {
    return material->lit ? base * (highlight * (1 / Material::UsualHighlight.r)).WithAlpha(1) : base;
}

Color Surface::ShadedSide(Color base) const {
    if (!material->lit) return base;
    // The floor avoids dividing by zero for black.
    const float brightest = std::max({base.r, base.g, base.b, 1e-3f});
    const auto channel = [&](float value, float shadeValue) {
        const float depth = 1 - shadeValue;
        // Weaker channels lose more, which deepens the hue. Where the shade is 0, a base of 1 and
        // 0.5 becomes 0.2 and 0.0625. The cube keeps light shades mild: a depth of 0.5 darkens by
        // 10%.
        return value * Lerp(1, value / brightest, ShadeRichness * depth) * (1 - ShadeDarkening * depth * depth * depth);
    };
    return {channel(base.r, shade.r), channel(base.g, shade.g), channel(base.b, shade.b), base.a};
}

Color Surface::Lit(Color base, Vec3 normal) const {
    if (!material->lit) return base;
    const float towards = glm::dot(Vec2(normal), TowardsLight);
    // Facing the viewer, x and y are 0 and the lit side shows unmixed. Edge-on and square to the
    // light, the mix is 0.4.
    const Color body = Lerp(LitSide(base), ShadedSide(base), RimShade * SquaredLength(Vec2(normal)) - towards);
    return Lerp(body, Color::White.WithAlpha(base.a), Sheen * towards);
}

Vec2 Surface::InHighlight(Vec3 normal) {
    // The spot itself lands on (0, 0). A normal facing the viewer lands near (0.05, -4.9), well
    // outside the circle.
    return ToHighlight * (Vec2(normal) - HighlightSpot);
}

}  // namespace Engine
