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
/// The scene offers its start-up object under `StartUpId`.
class SoInstaller : public Framework::Installer {
public:
    static constexpr std::string_view StartUpId = "StartUp";

private:
    void Setup() override;
    /// The scene's bindings are in by now.
    void PostSetup() override;
    Engine::Routine StartInitialization();

    Engine::Ref<SO> startUp;
    bool publisherReady = false;
};

}  // namespace Gonflo
