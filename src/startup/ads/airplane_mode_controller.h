#pragma once

#include "engine/core/component.h"
#include "framework/ui/view.h"

namespace Gonflo {

/// The panel that covers the game while the internet cannot be reached. It takes the finger once fully shown.
class ConnectionLostView : public ZendralPackages::Tech::View<ConnectionLostView> {};

/// Checks every few seconds that the internet can be reached, and covers the game with a popup while it cannot.
/// Once offline it checks again only when the player asks.
class AirplaneModeController : public Engine::Component {
public:
    static AirplaneModeController& Build(Engine::Object& root);

    /// Does nothing while a check is under way.
    void CheckInternet();

private:
    void Awake() override;
    void OnChecked(bool isOnline);
    void StopTweens();
    void ShowPopup();
    void HidePopup();

    Engine::Ref<ConnectionLostView> view;
    Engine::Ref<Engine::Object> panel;
    Engine::Ref<Engine::Object> icon;
    Engine::RoutineHandle nextCheck;
    bool checkLoopIsRunning = false;
    bool popupShown = false;
};

}  // namespace Gonflo
