#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "frontend/forward.h"

namespace Gonflo {

/// The button beside a node that starts the mini-game of its level. It stands wholly above the clouds at the foot of
/// the map or fades into them: cut across by the cloud line, a stray strip of it would show between the upgrade cards.
class SagaMapMiniGameEntry : public Engine::Component {
public:
    static bool StandsAt(int level);
    static SagaMapMiniGameEntry& Build(Engine::Object& root, int level, bool isUnlocked);

    void OnMiniGameClicked();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void StartMiniGame();
    /// Whether the whole button is inside the map's view, above the cloud line.
    bool IsClearOfClouds() const;

    int level = 0;
    bool isUnlocked = false;
    bool isClicked = false;
    bool hasLooked = false;
    Engine::Ref<Engine::RectTransform> face;
    Engine::Ref<Engine::CanvasGroup> fade;
    Engine::Ref<Engine::ScrollView> view;
};

}  // namespace Gonflo
