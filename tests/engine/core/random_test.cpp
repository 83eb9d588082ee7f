#include "engine/core/math/random.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

/// Seeds whose first draw has every bit set, and none.
constexpr std::uint64_t TopSeed = 0x31628af67b2131ab;
constexpr std::uint64_t BottomSeed = 0x61c8864680b583eb;

TEST(RandomTest, ARangeOfFloatsComesUpWithBothOfItsEnds) {
    ASSERT_EQ(Random(TopSeed).NextBits(), ~std::uint64_t(0));
    ASSERT_EQ(Random(BottomSeed).NextBits(), 0u);
    // Floats lie close together near 0, so a roll that stops a hair short of an end there is not rounded up to it.
    const std::pair<float, float> ranges[] = {{0, 1}, {0, 5}, {-1, 0}, {2.5f, 7}};
    for (const auto& [min, max] : ranges) {
        EXPECT_EQ(Random(TopSeed).Range(min, max), max) << min << " to " << max;
        EXPECT_EQ(Random(BottomSeed).Range(min, max), min) << min << " to " << max;
    }
    EXPECT_EQ(Random(TopSeed).Value(), 1);
    EXPECT_LT(Random(TopSeed).NextDouble(), 1);
}

}  // namespace
