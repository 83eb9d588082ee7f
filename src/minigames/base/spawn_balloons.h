#pragma once

#include <vector>

#include "engine/core/component.h"
#include "gameplay/balloons/balloon_info.h"

namespace Gonflo {

class Balloon;
class MiniGameLevel;

/// Places the balloons that a board holds from the start, in the player's skin. They are pooled, so place them no
/// sooner than the game's `Awake`.
class SpawnBalloons : public Engine::Component {
public:
    std::vector<BalloonInfo> balloonInfos;
    /// Told of each balloon; may be null.
    Engine::Ref<MiniGameLevel> level;
    /// Paints each balloon in the merge colour of its `colorId`.
    bool paintsByColorId = false;

    /// Places the whole list, from its last entry to its first.
    std::vector<Balloon*> SpawnBalloon() const;
    /// Places this one alone. It rises, and is not in the balloon manager's list.
    Balloon& SpawnBalloon(const BalloonInfo& entry) const;
};

}  // namespace Gonflo
