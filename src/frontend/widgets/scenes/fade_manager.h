#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/tween/tween.h"
#include "framework/utility/scene_instance.h"
#include "frontend/forward.h"

namespace Gonflo {

/// A colour over the whole screen, which never stops the finger. It lasts for the run. Fades and flashes run in real
/// time, and each replaces the one before, whose callback then never comes.
class FadeManager : public Engine::Component, public Framework::SceneInstance<FadeManager> {
public:
    using Callback = std::function<void()>;

    /// Names that the debug panel offers to load. None of them is a scene of the game, so its button only fades.
    static constexpr const char* DebugSceneNames[] = {"SampleScene"};

    /// Shows a small panel of the manager's own, while nothing is fading. The testers' panel turns it on.
    bool DebugMode = false;

    static FadeManager& Build(Engine::Object& root);

    /// From clear to opaque; the screen stays covered.
    void DOFadeIn(Engine::Color color, float duration, float delay = 0, Callback onCompleted = {});
    /// From the present opacity to clear.
    void DOFadeOut(Engine::Color color, float duration, float delay = 0, Callback onCompleted = {});
    /// From the colour's own alpha to clear.
    void DOFlash(Engine::Color color, float duration, Callback onCompleted = {},
                 Engine::Ease easing = Engine::Ease::InQuad);
    /// Covers the screen, loads the scene of that name and uncovers it, each way over `interval` of game time.
    void LoadScene(std::string scene, float interval);

    float FadeAlpha() const;
    bool IsFading() const;

private:
    void Awake() override;
    void Update() override;
    void BuildDebugPanel();

    Engine::Tween Fade(Engine::Color color, float from, float to, float duration, Callback onCompleted);
    Engine::Routine TransScene(std::string scene, float interval);

    Engine::Ref<Engine::Box> overlay;
    Engine::Ref<Engine::Object> debugPanel;
    Engine::Ref<Engine::Label> currentScene;
    Engine::Tween tweener;
};

}  // namespace Gonflo
