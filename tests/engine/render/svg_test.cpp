/*
 * Draws one black-to-white gradient from top to bottom, with its end written in three different
 * units, and checks that the picture comes out the same.
 */
#include "engine/render/image/svg.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Svg, AGradientSpansItsShapeInWhateverUnitsItIsWritten) {
    constexpr int Side = 32;
    for (const char* span :
         {R"(x2="0" y2="1")", R"(x2="0%" y2="100%")", R"(x2="0" y2="32" gradientUnits="userSpaceOnUse")"}) {
        const std::string svg = fmt::format(R"svg(<svg width="32" height="32"><defs><linearGradient id="g" {}>
            <stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient></defs>
            <rect width="32" height="32" fill="url(#g)"/></svg>)svg",
                                            span);
        const Picture picture = Svg::Rasterize(svg, Vec2(Side));
        ASSERT_EQ(picture.height, Side) << span;
        // Pixels take four bytes, so this is the first byte of the row's first pixel: 255 * 8 / 32
        // = 63 for row 8.
        for (const int row : {8, 24}) EXPECT_NEAR(picture.pixels[row * Side * 4], 255 * row / Side, 8) << span;
    }
}

}  // namespace
}  // namespace Engine
