#pragma once

#include "engine/core/math/color.h"

namespace Theme {

namespace Palette {

/// The one dark colour: text on paper, outlines, shades.
inline constexpr Engine::Color Ink = Engine::Color::Hex(0x2b2350);
inline constexpr Engine::Color SoftInk = Engine::Color::Hex(0x756fa3);
/// Behind light text that floats over the game.
inline constexpr Engine::Color Shade = Ink.WithAlpha(0.55f);
inline constexpr Engine::Color Dim = Ink.WithAlpha(0.86f);
/// The ground of the bar across the top of a screen.
inline constexpr Engine::Color Header = Ink.WithAlpha(0.25f);
inline constexpr Engine::Color Paper = Engine::Color::Hex(0xf6f4ff);
/// A row or a well on paper.
inline constexpr Engine::Color Lilac = Engine::Color::Hex(0xe6e2fa);
inline constexpr Engine::Color Mist = Engine::Color::Hex(0xb7b2d8);

inline constexpr Engine::Color Green = Engine::Color::Hex(0x2fb24c);
inline constexpr Engine::Color Blue = Engine::Color::Hex(0x338af0);
inline constexpr Engine::Color Gold = Engine::Color::Hex(0xffab1f);
inline constexpr Engine::Color Yellow = Engine::Color::Hex(0xffd84d);
inline constexpr Engine::Color Pink = Engine::Color::Hex(0xf5487f);
inline constexpr Engine::Color Orange = Engine::Color::Hex(0xff7440);
inline constexpr Engine::Color Purple = Engine::Color::Hex(0x7d55ee);
inline constexpr Engine::Color Red = Engine::Color::Hex(0xee3b48);

inline constexpr Engine::Color SkyTop = Engine::Color::Hex(0x5b6cf0);
inline constexpr Engine::Color SkyBottom = Engine::Color::Hex(0x8fd8ff);
inline constexpr Engine::Color MapSkyTop = Engine::Color::Hex(0x8270f5);
inline constexpr Engine::Color MapSkyBottom = Engine::Color::Hex(0xa3e6ff);

}  // namespace Palette

/// The colours of something chunky: its face from top to bottom, and the lip under it.
struct Tone {
    Engine::Color top;
    Engine::Color bottom;
    Engine::Color lip;

    bool operator==(const Tone&) const = default;

    /// Green is the main action, blue the second, gold is money, pink is news and grey is locked.
    static const Tone Green, Blue, Gold, Pink, Grey, Purple, Paper;
};

inline constexpr Tone Tone::Green{Engine::Color::Hex(0x68df6b), Palette::Green, Engine::Color::Hex(0x1d7f37)};
inline constexpr Tone Tone::Blue{Engine::Color::Hex(0x6cc6ff), Palette::Blue, Engine::Color::Hex(0x1f5bb5)};
inline constexpr Tone Tone::Gold{Palette::Yellow, Palette::Gold, Engine::Color::Hex(0xc26f00)};
inline constexpr Tone Tone::Pink{Engine::Color::Hex(0xff8fb1), Palette::Pink, Engine::Color::Hex(0xb8285a)};
inline constexpr Tone Tone::Grey{Engine::Color::Hex(0xd9d6ee), Palette::Mist, Engine::Color::Hex(0x817bab)};
inline constexpr Tone Tone::Purple{Engine::Color::Hex(0xb79bff), Palette::Purple, Engine::Color::Hex(0x4f32ad)};
inline constexpr Tone Tone::Paper{Palette::Paper, Palette::Paper, Tone::Grey.lip};

}  // namespace Theme
