#pragma once

#include "economy/rewards/wheel/wheel_prize.h"
#include "framework/signals/signal.h"
#include "framework/ui/ui_screen.h"

namespace Gonflo {

class RewardCard;

/// The player has closed the prize popup.
struct WheelPrizeClaimed : Framework::ASignal<> {};

struct WheelSystemPopupProperties : Framework::IScreenProperties {
    WheelPrize prize;
};

/// Shows what the prize wheel has just paid.
class WheelSystemPrizePopup : public Framework::UIScreen<WheelSystemPopupProperties> {
public:
    static WheelSystemPrizePopup& Build(Engine::Object& root);

private:
    void OnOpening() override;
    void Quit();

    Engine::Ref<RewardCard> card;
};

}  // namespace Gonflo
