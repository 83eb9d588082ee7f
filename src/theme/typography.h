#pragma once

#include "engine/text/text_style.h"
#include "theme/palette.h"

namespace Theme {

/// In canvas units.
namespace TypeSize {

inline constexpr float Display = 128;
inline constexpr float Title = 88;
inline constexpr float Heading = 64;
inline constexpr float Body = 50;
inline constexpr float Caption = 38;

}  // namespace TypeSize

/// Vary one as in `Type::Body.Sized(44).Aligned(TextAlign::Left)`.
namespace Type {

/// Light letters in a thick outline with a lip: readable on anything. In the world, give the size in world units.
constexpr Engine::TextStyle Outlined(float size, Engine::Color fill = Engine::Color::White,
                                     Engine::Color outline = Palette::Ink) {
    return {.size = size, .color = fill, .outlineColor = outline, .outline = 0.1f, .lip = 0.035f, .weight = 0.012f};
}

constexpr Engine::TextStyle Plain(float size, Engine::Color color = Palette::Ink) {
    return {.size = size, .color = color, .weight = 0.012f};
}

inline constexpr Engine::TextStyle Display = Outlined(TypeSize::Display);
inline constexpr Engine::TextStyle Title = Outlined(TypeSize::Title);
inline constexpr Engine::TextStyle Heading = Outlined(TypeSize::Heading);
/// A gain or a cheer.
inline constexpr Engine::TextStyle Reward = Outlined(TypeSize::Title, Palette::Yellow);
/// These two are for paper.
inline constexpr Engine::TextStyle Body = Plain(TypeSize::Body).Wrapped();
inline constexpr Engine::TextStyle Caption = Plain(TypeSize::Caption, Palette::SoftInk).Wrapped();
/// For a dim, a pill or any other dark ground.
inline constexpr Engine::TextStyle Light = Body.Colored(Engine::Color::White);

}  // namespace Type
}  // namespace Theme
