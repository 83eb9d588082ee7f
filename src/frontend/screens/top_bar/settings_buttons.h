#pragma once

#include "frontend/screens/top_bar/grid_top_left_set_canvas_order.h"

// The buttons of the settings grid. Each goes on a kit button, which shows its state.
namespace Gonflo {

/// Switches the sound.
class ButtonFX : public GridTopLeftElement {
public:
    void OnClicked();

private:
    void Start() override;
    void ActivationLogic();
};

/// Switches vibration, which is off until the player asks for it.
class ButtonVibrate : public GridTopLeftElement {
public:
    void OnClicked();

private:
    void Awake() override;
    void SetVisibility();
};

/// Opens the publisher's privacy settings.
class ButtonGDPR : public GridTopLeftElement {
public:
    void OnClicked();
};

/// Shows the privacy button to the players whom it concerns.
class GDPRHandler : public Engine::Component {
public:
    Engine::Ref<Engine::Object> buttonGDPR;

    void TestGDPR();

private:
    void Start() override { TestGDPR(); }
};

}  // namespace Gonflo
