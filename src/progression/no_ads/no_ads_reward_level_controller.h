#pragma once

#include "progression/date_time_prefs.h"
#include "progression/no_ads/no_ads_reward_controller.h"

namespace Gonflo {

/// Grants a period for reaching a target level. Each window of the offer sets a new target; until the next one opens,
/// every win beyond the target grants a period again.
class NoAdsRewardLevelController : public NoAdsRewardController {
public:
    static NoAdsRewardLevelController& Build(Engine::Object& root);
    /// Outside a period, the time left in the window.
    std::string GetRemainingTxt() const override;

private:
    void OnEnable() override;
    /// Opens a new window when the last one is over.
    float SliderAmount() override;
    void OpenWindow();
    void RefreshInfo();
    void OnLevelCompleteFunc(int level, bool success, int score);

    DateTimePrefs startOffer{"noAdsStartOffer"};
    DateTimePrefs endOffer{"noAdsEndOffer"};
    Engine::Ref<Engine::Label> infoTxt;
};

}  // namespace Gonflo
