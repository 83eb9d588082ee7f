#pragma once

#include "progression/survival/screens/survival_screen.h"

namespace Gonflo {

/// Sells a survival ticket for a video, or once a day for coins.
class SurvivalTicketPopup : public SurvivalScreen {
public:
    static SurvivalTicketPopup& Build(Engine::Object& root);

    void Show();

private:
    void RequestProductPurchaseRV();
    void RequestProductPurchaseCoin();

    Engine::Ref<Engine::Object> card;
    Engine::Ref<Engine::Object> coinButton;
};

}  // namespace Gonflo
