#pragma once

#include "engine/core/scenes.h"
#include "framework/injection/installer.h"
#include "support/world_test.h"

namespace Testing {

/// An installer whose bindings are given to it.
class TestInstaller : public Framework::Installer {
public:
    using Bindings = std::function<void(Installer&)>;

    explicit TestInstaller(Bindings bindings = [](Installer&) {}) : bindings(std::move(bindings)) {}

private:
    void Setup() override { bindings(*this); }

    Bindings bindings;
};

/// Starts in an empty scene, so that the next load has one to unload.
class FrameworkTest : public WorldTest {
protected:
    FrameworkTest() { LoadScene(); }

    /// Binds services for the rest of the test.
    static void Install(TestInstaller::Bindings bindings) {
        auto& context = Framework::ProjectContext::Instance();
        context.projectInstallerTemplate = [bindings](Engine::Object& root) { root.Add<TestInstaller>(bindings); };
        context.TryInit();
    }

    void LoadScene(std::function<void(Engine::SceneBuilder&)> build = [](Engine::SceneBuilder&) {}) {
        auto& scenes = Engine::Use<Engine::Scenes>();
        const int index = scenes.ActiveIndex() + 1;
        scenes.Register(index, "Scene", std::move(build));
        scenes.Load(index);
        RunFrames();
    }

    std::vector<std::string> TakeErrors() { return TakeLog(Engine::Log::Level::Error); }
    /// A callback, for any arguments, that adds `text` to the notes.
    auto Note(std::string text) {
        return [this, text](auto&&...) { notes.push_back(text); };
    }
    std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

    std::vector<std::string> notes;
};

}  // namespace Testing
