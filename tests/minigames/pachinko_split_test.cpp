/*
 * Checks how a balloon's value is shared out among a limited number of pachinko pieces.
 */
#include <gmock/gmock.h>

#include "minigames/pachinko/mini_game_pachinko.h"

namespace Gonflo {
namespace {

TEST(PachinkoSplit, SmallBalloonsKeepTheirValueAndLargeOnesFillEveryPlace) {
    EXPECT_EQ(MiniGamePachinko::SplitValue(7, 20), std::vector(7, 1));
    EXPECT_EQ(MiniGamePachinko::SplitValue(12, 20), std::vector(20, 1));
    // Nine pieces take 25 / 10 = 2, and the last takes the remaining 7.
    EXPECT_THAT(MiniGamePachinko::SplitValue(25, 10), testing::ElementsAre(2, 2, 2, 2, 2, 2, 2, 2, 2, 7));
}

}  // namespace
}  // namespace Gonflo
