#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// The button beside a level that leads to the mini-games, until play starts.
class AccessToMiniGamesBadgeInGame : public Engine::Component {
public:
    /// It fills `root`, which lasts from level to level.
    static AccessToMiniGamesBadgeInGame& Build(Engine::Object& root);

private:
    void OnGameManagerStarted();

    Engine::Ref<Theme::ChunkyButton> container;
    Engine::Ref<Engine::Object> notificationHand;
};

}  // namespace Gonflo
