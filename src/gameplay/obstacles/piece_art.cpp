/*
 * Draws the parts that room pieces are made of, by adding child objects with renderers, text,
 * particles or tweens. AddSprite and AddShape place a single renderer, and AddSlab stacks three
 * shapes into a block coloured by a tone, which ToneOf can derive from one colour. Layers are kept
 * apart by sorting order, so a caller who adds to a slab must start above the orders it uses.
 */
#include "gameplay/obstacles/piece_art.h"

#include "engine/tween/tweens.h"
#include "theme/typography.h"
#include "theme/widgets/readable_in_scene.h"

using namespace Engine;

namespace Gonflo::PieceArt {
namespace {

constexpr float LargestCorner = 0.3f;
constexpr float LargestLip = 0.11f;

Object& AddPart(Object& parent, std::string name, Vec2 at) {
    Object& part = parent.AddChild(std::move(name));
    part.transform.SetLocalPosition2D(at);
    return part;
}

}  // namespace

SpriteRenderer& AddSprite(Object& parent, const char* art, Vec2 size, Vec2 at, int order) {
    auto& renderer = AddPart(parent, art, at).Add<SpriteRenderer>(Sprite(art), size);
    renderer.sortingOrder = order;
    return renderer;
}

ShapeRenderer& AddShape(Object& parent, Vec2 size, const BoxStyle& style, Vec2 at, int order) {
    auto& renderer = AddPart(parent, "Shape", at).Add<ShapeRenderer>(size, style);
    renderer.sortingOrder = order;
    return renderer;
}

// The details shrink with the shorter side and stop growing at fixed limits. A side of 0.6 gives a
// corner of 0.252, a lip of 0.096 and a highlight 0.144 high; a side of 2 reaches the limits of
// 0.3, 0.11 and 0.3.
Object& AddSlab(Object& parent, Vec2 size, const Theme::Tone& tone, int order) {
    Object& slab = parent.AddChild("Slab");
    const float side = std::min(size.x, size.y);
    const float corner = std::min(LargestCorner, side * 0.42f);
    const float lip = std::min(LargestLip, side * 0.16f);
    const float shine = std::min(0.3f, side * 0.24f);
    AddShape(slab, size, {tone.lip, corner}, {}, order).castShadows = true;
    // Shorter by the lip and raised by half of it, so the face meets the top of the block and the
    // darker shape shows only along the bottom.
    AddShape(slab, size - Vec2(0, lip), {{tone.top, tone.bottom}, corner}, {0, lip / 2}, order + 1);
    // The highlight uses order + 2, so art on top of a slab starts at order + 3.
    AddShape(slab, {size.x - corner, shine}, {Color::White.WithAlpha(0.35f), BoxStyle::Round},
             {0, (size.y - shine - lip) / 2 - 0.02f}, order + 2);
    return slab;
}

WorldText& AddNumber(Object& parent, Vec2 box, Color outline, Vec2 at, int order) {
    auto& text =
        AddPart(parent, "Number", at).Add<WorldText>("", Theme::Type::Outlined(box.y, Color::White, outline), order);
    // The height is already set by the font size, so only the width is limited here. The text is
    // empty until the caller sets it.
    text.FitInto({box.x, 0});
    text.object.Add<Theme::ReadableInScene>();
    return text;
}

Object& AddSparkles(Object& parent) {
    Object& sparkles = parent.AddChild("Sparkles");
    // Switched off before the particles are added, so that the burst cannot go off while the piece
    // is being built.
    sparkles.SetActive(false);
    sparkles
        .Add<ParticleSystem>(ParticleSettings{.duration = 0.1f,
                                              .bursts = {{0, 22}},
                                              .radius = 0.6f,
                                              .lifetime = {0.5f, 0.95f},
                                              .speed = {4, 11},
                                              .size = {0.35f, 0.85f},
                                              .spin = {-240, 240},
                                              .palette = {Color::White, Theme::Palette::Yellow, Theme::Palette::Gold},
                                              .gravityFactor = 0.4f,
                                              .drag = 3,
                                              .worldSpace = true,
                                              .sprite = Sprite("effects/sparkle")})
        .sortingOrder = LockOrder + 10;
    return sparkles;
}

TweenPlayer& Spin(Object& part, float seconds) {
    auto& player = part.Add<TweenPlayer>();
    // The tween keeps a reference to `part`, which owns the player and so must outlive it. An
    // angle of -360 looks the same as 0, and the linear ease keeps the pace even, so the loop
    // shows no seam.
    player.create = [&part, seconds] {
        return Tweens::Value(part, 0, -360, seconds, [&part](float angle) { part.transform.SetLocalAngle(angle); })
            .SetEase(Ease::Linear)
            .SetLoops(Tween::Forever);
    };
    return player;
}

// One shade is 35% of the way to white and one 40% of the way to Ink, with the colour itself
// between them: a channel of 0.6 becomes 0.74 in the lightest.
Theme::Tone ToneOf(Color color) {
    return {Lerp(color, Color::White, 0.35f), color, Lerp(color, Theme::Palette::Ink, 0.4f)};
}

}  // namespace Gonflo::PieceArt
