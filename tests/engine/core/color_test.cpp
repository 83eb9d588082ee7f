#include "engine/core/math/color.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

void ExpectNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_EQ(actual.a, expected.a);
}

TEST(ColorTest, AShiftWrapsTheHueKeepsSaturationAndValueInRangeAndIsOpaque) {
    const Color red = Color::Hex(0xff0000, 0.5f);
    // A turn past the end of the wheel comes round to the start: a third of a turn back from red is blue.
    ExpectNear(red.ShiftedHsv(-1.0f / 3, 0, 0), Color::Hex(0x0000ff));
    ExpectNear(red.ShiftedHsv(2.0f / 3, 0, 0), Color::Hex(0x0000ff));
    // Past the ends, saturation and value stop at 0 and 1.
    ExpectNear(red.ShiftedHsv(0, -2, 0), Color::White);
    ExpectNear(red.ShiftedHsv(0, 0, -2), Color::Black);
    ExpectNear(Color::Hex(0x804040).ShiftedHsv(0, 2, 2), Color::Hex(0xff0000));
}

}  // namespace
