/*
 * Shows the time without ads that StelmQuestsManager reports, and hides itself when there is none.
 * Each update of the quests switches the object on or off, which in turn starts or stops the
 * CountDown routine.
 */
#include "progression/quests/no_ads_timer.h"

#include "progression/quests/stelm_quests_manager.h"
#include "progression/time_left.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {

NoAdsTimer& NoAdsTimer::Build(Object& root) {
    auto& countdown = root.Add<NoAdsTimer>();
    Kit::Icon(root, "Icon", "icons/no_ads", 132);
    countdown.timer = Kit::Tag(root, "Timer", "").At(Anchor::Bottom, 0, -20)->label;
    StelmQuestsManager::OnUpdated().Subscribe(countdown, &NoAdsTimer::ShowIfActive);
    // The subscription covers later updates, so the present state has to be applied by hand.
    countdown.ShowIfActive();
    return countdown;
}

void NoAdsTimer::ShowIfActive() {
    const StelmQuestsManager* quests = StelmQuestsManager::Instance();
    object.SetActive(quests && quests->NoAdsIsActive());
}

Routine NoAdsTimer::CountDown() {
    // The manager is used unchecked here because ShowIfActive activates the object only when there
    // is one.
    for (const auto quests = StelmQuestsManager::Instance(); quests->NoAdsIsActive();) {
        timer->SetText(TimeLeftText(quests->State().noAdsEndTime, quests->Settings().LongestNoAdsSeconds()));
        co_await Seconds(1);
    }
}

}  // namespace Gonflo
