#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/utility/scene_instance.h"
#include "frontend/widgets/ui_element.h"

namespace Gonflo {

/// The hint of the first levels: a line of text and a hand. Once it has had time to be read, a touch dismisses it.
class UITutoContainer : public UIElement, public Framework::SceneInstance<UITutoContainer> {
public:
    /// The hand's clips.
    static constexpr const char* HoldAnimation = "Hold";
    static constexpr const char* TapAnimation = "Tap";

    /// Translation keys, shown in turn. Never empty.
    std::vector<std::string> tutoTexts;

    static UITutoContainer& Build(Engine::Object& root);

    /// Both show the next of `tutoTexts`, unless the cohort has tutorials of its own. The wait is in real time.
    void Show() override;
    void Show(float waitTime);
    /// Fades out, but only once the wait is over.
    void Hide() override;
    void ForceHideTuto();
    void ForceHideTutoNoFade();

    void SetText(std::string_view translated);
    void SetAnimator(std::string_view animatorName);

private:
    void OnDisable() override { DisableTouch(); }

    std::string GetTutoText();
    Engine::Routine AllowDismissalAfter(float seconds);
    void EnableTouch();
    void DisableTouch();
    void StopTweens();

    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::Object> imageBack;
    Engine::Ref<Engine::Animator> handAnimator;
    std::size_t tutoIndex = 0;
    bool canBeDisabled = false;
};

}  // namespace Gonflo
