#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "frontend/forward.h"

namespace Gonflo {

/// The button beside a node that starts the mini-game of its level. Like the node, it stands wholly above the foot of
/// the map or fades out of sight.
class SagaMapMiniGameEntry : public Engine::Component {
public:
    static bool StandsAt(int level);
    static SagaMapMiniGameEntry& Build(Engine::Object& root, int level, bool isUnlocked);

    void OnMiniGameClicked();

private:
    void StartMiniGame();

    int level = 0;
    bool isUnlocked = false;
    bool isClicked = false;
};

}  // namespace Gonflo
