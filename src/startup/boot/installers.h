#pragma once

#include "framework/injection/installer.h"

namespace Gonflo {

class SO;

/// Binds nothing: it is there so that its scene is injected. Every scene from the router on has one.
class SceneInstaller : public Framework::Installer {
private:
    void Setup() override {}
};

/// The services scene's installer. Applies remote configuration once the start-up object and the publisher are ready.
class SoInstaller : public Framework::Installer {
public:
    explicit SoInstaller(SO& startUp);

private:
    void Setup() override;
    Engine::Routine StartInitialization();

    Engine::Ref<SO> startUp;
    bool publisherReady = false;
};

}  // namespace Gonflo
