#pragma once

#include <functional>

#include "economy/rewards/wheel/wheel_prize.h"
#include "economy/rewards/wheel/wheel_stage.h"
#include "economy/rewards/wheel_state.h"
#include "framework/audio/audio_manager.h"
#include "framework/injection/injectable.h"
#include "framework/ui/ui_screen.h"

namespace Gonflo {

/// The prize wheel: spun for free once a day, for a ticket, or for a video that doubles the prize.
class WheelSystemScreen : public Framework::UIScreen<>, public Framework::Injectable {
public:
    /// In wheel order. Their number is fixed once the screen is built.
    std::vector<WheelPrize> prizes;

    static WheelSystemScreen& Build(Engine::Object& root);

    /// Call it right after opening. `onClaim` runs as each prize is paid. After a chest, the player must spin to leave.
    void Init(WheelState wheelState, std::function<void()> onClaim, bool afterChest = false);
    void Inject(Framework::Injector& in) override;

private:
    void OnCreated() override;
    void OnOpening() override;
    void RefreshButtonState();
    void HideButtons();
    int Tickets() const;
    void SpendTicket();
    /// By weight; -1 when there is none.
    int SelectPrize() const;
    void SpinTheWheel();
    Engine::Routine Spin(int prizeIndex);
    /// Ticks as the pegs pass the pointer.
    void TurnTo(float angle);
    void GiveReward(const WheelPrize& prize);
    void OnPrizeClaimed();

    Framework::InventoryManager* inventoryManager = nullptr;
    Framework::SignalHub* signalHub = nullptr;
    Engine::Ref<Framework::UIFrame> uiFrame;
    Engine::Ref<Framework::AudioManager> audioManager;

    WheelStage view;
    Engine::Ref<Engine::Object> hint;
    std::map<WheelState, Engine::Ref<Engine::Object>> spinButtons;
    WheelState wheelState = WheelState::Free;
    std::function<void()> onClaim;
    Engine::RoutineHandle spinning;
};

}  // namespace Gonflo
