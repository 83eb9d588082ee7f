#pragma once

namespace Drive {

class Driver;

/// Plays the loaded level or mini-game until it ends, for ten game minutes at most: "won", "lost" or "stuck".
/// Throws `CommandError` when none is loaded.
const char* Play(Driver& driver);

}  // namespace Drive
