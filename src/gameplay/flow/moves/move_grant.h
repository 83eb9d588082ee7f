#pragma once

namespace Gonflo {

/// Announces `count` moves on a banner, played at `bannerSpeed`, and then adds them to the counter one by one.
void GrantMoves(int count, float bannerSpeed = 1, bool betweenRooms = false);
/// Adds them one by one, from `delay` on and with no banner. Returns when the last will have settled, in unscaled
/// seconds from now.
float CountMovesIn(int count, float delay = 0);

}  // namespace Gonflo
