/*
 * Converts colours between hex text, RGB and HSV and samples gradients; a hue shift goes through
 * `ToHsv` and back through `FromHsv`, which sets alpha to 1.
 */
#include "engine/core/math/color.h"

#include <charconv>

#include "engine/core/math/math.h"

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is not a hex digit, so "#12345g" ends short and is
    // refused.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, float(bits & 0xff) / 255);
}

Color Color::FromHsv(Hsv hsv) {
    // At hue 0 the sectors are 5, 3 and 1: red keeps the full value, green and blue lose the whole
    // saturation share.
    const auto channel = [&](float offset) {
        const float sector = Repeat(offset + hsv.hue * 6, 6);
        return hsv.value * (1 - hsv.saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Hsv Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float range = high - std::min({r, g, b});
    if (range <= 0 || high <= 0) return {0, 0, high};
    const float sector = high == r ? (g - b) / range : high == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    // The sector is negative when red leads and blue exceeds green: -0.5 wraps to a hue of about
    // 0.917.
    return {Repeat(sector / 6, 1), range / high, high};
}

Color Color::ShiftedHsv(float hue, float saturation, float value) const {
    const Hsv hsv = ToHsv();
    return FromHsv({Repeat(hsv.hue + hue, 1), Clamp01(hsv.saturation + saturation), Clamp01(hsv.value + value)});
}

Color Gradient::Evaluate(float position) const {
    if (stops.empty()) return Color::White;
    // Finds the first stop strictly beyond `position`, so where stops share a position the last
    // one wins, giving a hard edge.
    const auto next = std::ranges::upper_bound(stops, position, {}, &Stop::position);
    if (next == stops.begin()) return next->color;
    const Stop& last = next[-1];
    if (next == stops.end()) return last.color;
    return Lerp(last.color, next->color, InverseLerp(last.position, next->position, position));
}

}  // namespace Engine
