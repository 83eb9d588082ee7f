#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

struct Hsv {
    float hue;
    float saturation;
    float value;
};

/// sRGB channels from 0 to 1, alpha not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xff) / 255, float(rgb >> 8 & 0xff) / 255, float(rgb & 0xff) / 255, alpha};
    }
    /// From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    static Color FromHsv(Hsv hsv);
    /// All three from 0 to 1.
    Hsv ToHsv() const;
    /// Turns the hue round the wheel and moves saturation and value, each kept within 0 to 1. Opaque, like `FromHsv`.
    Color ShiftedHsv(float hue, float saturation, float value) const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;

    static const Color White, Black, Clear;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// Colours blended along [0, 1]. White when it has no stops.
struct Gradient {
    struct Stop {
        float position;
        Color color;
    };

    /// In rising order of position.
    std::vector<Stop> stops;

    Color Evaluate(float position) const;
};

}  // namespace Engine
