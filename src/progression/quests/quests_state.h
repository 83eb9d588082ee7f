#pragma once

#include "progression/storable_state.h"

namespace Gonflo {

/// The chain of quests and its two timed benefits, as they are saved. The dates are local.
struct QuestsState : StorableState<QuestsState> {
    bool active = false;
    /// A finished chain never starts again.
    bool completed = false;
    Engine::DateTime startTime;
    Engine::DateTime endTime;
    /// The length of the chain once it is completed.
    int currentQuest = 0;
    int questProgress = 0;
    /// Where the screen's bar last came to rest.
    int questShownProgress = 0;
    bool freeBooster = false;
    Engine::DateTime freeBoosterEndTime;
    bool noAds = false;
    Engine::DateTime noAdsEndTime;

    QuestsState() : StorableState("QuestsState") { Load(); }

    static void ListFields(auto& self, auto field) {
        field("active", self.active);
        field("completed", self.completed);
        field("startTime", self.startTime);
        field("endTime", self.endTime);
        field("currentQuest", self.currentQuest);
        field("questProgress", self.questProgress);
        field("questShownProgress", self.questShownProgress);
        field("freeBooster", self.freeBooster);
        field("freeBoosterEndTime", self.freeBoosterEndTime);
        field("noAds", self.noAds);
        field("noAdsEndTime", self.noAdsEndTime);
    }
};

}  // namespace Gonflo
