#pragma once

#include "engine/core/component.h"
#include "framework/utility/scene_instance.h"
#include "frontend/forward.h"

namespace Gonflo {

/// Offers energy for a video or for coins when a level cannot be paid for. It lasts for the run.
class EnergyRechargePopup : public Engine::Component, public Framework::SceneInstance<EnergyRechargePopup> {
public:
    static EnergyRechargePopup& Build(Engine::Object& root);

    static void ShowInstance() { Instance()->Show(); }
    void Show();
    /// For a level that is sending the player away.
    void ShowAfterNextSceneLoad();
    void Hide();

private:
    void RechargeWithRv();
    void RechargeWithCoins();
    void Recharge(int amount);

    Engine::Ref<Engine::Object> container;
    Engine::Ref<Engine::CanvasGroup> popupContent;
};

}  // namespace Gonflo
