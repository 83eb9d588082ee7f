#pragma once

#include <cstdint>

namespace Drive {

class Driver;

/// Plays the loaded level or mini-game until it ends, for `mostFrames` at most: "won", "lost" or "stuck".
/// Throws `CommandError` when none is loaded.
const char* Play(Driver& driver, std::int64_t mostFrames);

}  // namespace Drive
