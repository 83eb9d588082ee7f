#pragma once

namespace Gonflo {

/// Announces `count` moves on a banner, played at `bannerSpeed`, and then adds them to the counter one by one.
void GrantMoves(int count, float bannerSpeed = 1);

}  // namespace Gonflo
