#pragma once

#include "engine/core/component.h"

namespace Gonflo {

/// Lets the publisher pay coins for an ad when the app is opened.
class AppOpenReward : public Engine::Component {
private:
    void Awake() override;
};

/// The coins for coming back online.
namespace OfflineRewardManager {

int RewardFor(int balance);
void BackOnlineReward();

}  // namespace OfflineRewardManager
}  // namespace Gonflo
