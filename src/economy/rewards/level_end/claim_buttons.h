#pragma once

#include <string>

#include "engine/core/component.h"
#include "frontend/forward.h"

// Buttons that claim a level's coins. Each template fills `root`, about 660 by 180.
namespace Gonflo {

/// What both have in common: they grow into view, and take the finger only while they are shown.
class ClaimButton : public Engine::Component {
public:
    Engine::Ref<Theme::ChunkyButton> button;

    virtual void Show();
    /// Deactivates its object once it has shrunk away.
    void Hide();

protected:
    void Fill(std::string buttonName);

private:
    void SetInteractive(bool interactive);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

/// For a video, in the colours of the menu settings.
class UIButtonClaim : public ClaimButton {
public:
    static UIButtonClaim& Build(Engine::Object& root);

    void Setup();
    /// Always with the video's icon.
    void Show() override;

private:
    void Start() override { Setup(); }
};

/// Under the multiplier wheel, with room for an amount of coins beside its text.
class UIButtonClaimWheel : public ClaimButton {
public:
    static UIButtonClaimWheel& Build(Engine::Object& root, std::string buttonName);

    void SetCoinText(std::string_view text);
};

}  // namespace Gonflo
