/*
 * Shows the prize passed in its properties and, when closed, signals the wheel screen to bring
 * back its buttons. It pays nothing itself.
 */
#include "economy/rewards/wheel/wheel_system_prize_popup.h"

#include "economy/rewards/daily/reward_popups.h"
#include "engine/ui/controls/button.h"
#include "framework/injection/project_context.h"
#include "framework/signals/signal_hub.h"

using namespace Engine;

namespace Gonflo {

WheelSystemPrizePopup& WheelSystemPrizePopup::Build(Object& root) {
    auto& popup = root.Add<WheelSystemPrizePopup>();
    popup.card = RewardCard::Build(root, "You won!");
    popup.card->quitButton->clicked.Subscribe(popup, &WheelSystemPrizePopup::Quit);
    return popup;
}

void WheelSystemPrizePopup::OnOpening() {
    const WheelPrize& prize = Properties().prize;
    card->Show(prize.Icon(), prize.TextAs(prize.GetPrizeType()));
}

void WheelSystemPrizePopup::Quit() {
    // Sent before closing, so the wheel drops its highlight and shows the next spin's button as
    // the popup goes.
    Framework::Resolve<Framework::SignalHub>().Get<WheelPrizeClaimed>().Dispatch();
    UI_Close();
}

}  // namespace Gonflo
