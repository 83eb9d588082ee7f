#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// Runs the boot scene: starts the publisher's services, and lets the services scene in once they are up.
class LoadNextScene : public Engine::Component {
public:
    /// Optional. Hidden while the player is asked for consent.
    Engine::Ref<Engine::Object> fakeLoadingUI;

    static LoadNextScene& Build(Engine::Object& root);

private:
    void Start() override;
    Engine::Routine Boot();
    void ShowOverlay(bool shown);

    bool initDone = false;
};

}  // namespace Gonflo
