/*
 * Hands out words of praise in a fixed order from a counter kept for the run.
 */
#include "frontend/screens/hud/texts/perfect_messages.h"

#include "framework/localization/qz_localization_manager.h"

namespace Gonflo::PerfectMessages {
namespace {

constexpr const char* Keys[] = {"great",     "wonderful", "awesome",   "perfect",     "gorgeous", "terrific",
                                "marvelous", "fabulous",  "fantastic", "spectacular", "splendid"};

struct Cycle {
    std::size_t next = 0;
};

}  // namespace

std::string GetPerfectMessage() {
    // Eleven keys: the first call reads index 0, the twelfth 11 % 11 = 0 again.
    return Translate(Keys[Engine::Use<Cycle>().next++ % std::size(Keys)]);
}

}  // namespace Gonflo::PerfectMessages
