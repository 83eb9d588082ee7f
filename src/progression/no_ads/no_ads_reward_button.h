#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

class NoAdsRewardController;

/// Shows the countdown of the configured no-ads offer on the map, and opens its card. Without an offer it is hidden.
class NoAdsRewardButton : public Engine::Component {
public:
    static NoAdsRewardButton& Build(Engine::Object& root);

private:
    void Update() override;
    void DisplayPopupFunc();

    Engine::Ref<NoAdsRewardController> controller;
    Engine::Ref<Engine::Label> timerTxt;
    Engine::Ref<Engine::Object> enabledSign;
};

}  // namespace Gonflo
