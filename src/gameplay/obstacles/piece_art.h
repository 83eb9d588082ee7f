#pragma once

#include "engine/render/render.h"
#include "engine/text/world_text.h"
#include "engine/tween/tween_player.h"
#include "theme/palette.h"

/// What the pieces of a room are drawn with. Each call adds a child object.
namespace Gonflo::PieceArt {

/// Sorting orders: marks on the backdrop, the pieces over any paint, and the locks over everything.
inline constexpr int DecalOrder = -20;
inline constexpr int PieceOrder = 100;
inline constexpr int LockOrder = 230;
/// A depth that no balloon reaches, for what must stay in front of them.
inline constexpr float FrontZ = -0.6f;
/// Just in front of the backdrop.
inline constexpr float DecalZ = 0.48f;

/// `art` is a path under content/art.
Engine::SpriteRenderer& AddSprite(Engine::Object& parent, const char* art, Engine::Vec2 size, Engine::Vec2 at = {},
                                  int order = PieceOrder);
Engine::ShapeRenderer& AddShape(Engine::Object& parent, Engine::Vec2 size, const Engine::BoxStyle& style,
                                Engine::Vec2 at = {}, int order = PieceOrder);
/// A chunky block with a lip, a highlight and a shadow. It takes three sorting orders.
Engine::Object& AddSlab(Engine::Object& parent, Engine::Vec2 size, const Theme::Tone& tone, int order = PieceOrder);
/// White figures as high as `box`, which shrink to its width.
Engine::WorldText& AddNumber(Engine::Object& parent, Engine::Vec2 box, Engine::Color outline, Engine::Vec2 at = {},
                             int order = LockOrder + 5);
/// One burst of golden sparkles, whenever its object is activated. It starts inactive.
Engine::Object& AddSparkles(Engine::Object& parent);
/// Keeps `part` turning clockwise, once in that many seconds.
Engine::TweenPlayer& Spin(Engine::Object& part, float seconds);
/// The lighter and darker shades that go with a colour.
Theme::Tone ToneOf(Engine::Color color);

}  // namespace Gonflo::PieceArt
