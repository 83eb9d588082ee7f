#pragma once

#include <string_view>

#include "economy/rewards/reward_type.h"
#include "publisher/analytics.h"
#include "startup/telemetry/play_state.h"
#include "startup/telemetry/transaction_info.h"

namespace Gonflo {

/// Sent by name. `rv` is a room whose lock was opened by watching a video.
enum class GameStatus { fail, quit, skip, complete, rv };

/// The analytics events of the level flow, rewards, modes and transactions.
namespace GameTracking {

void GameStarted(const PlayState& play = PlayState::Current());
void RoomStarted(const PlayState& play = PlayState::Current());
/// Also reports the end of the game when this room ends it.
void RoomFinished(GameStatus status, bool isLast, const PlayState& play = PlayState::Current());

void TrackDailyRewardEvent(REWARD_TYPE type, int amount, bool free);
void TrackWheelRewardEvent(WheelState wheelState, int amount, std::string_view rewardType);
void TrackEpisodeRaceFinishEvent(int targetLevel, int finalPosition, int timeNeeded, int players);
void InGameModeTriggered(std::string_view modeName, const PlayState& play = PlayState::Current());
void InGameModeIsActive();
void MissionComplete(int missionCompleted);
void NoAdsRewardActivate(int type);

/// `balance` is the amount held after the change.
void OnItemTransaction(const TransactionInfo& info, TransactionItem item, ItemType itemType,
                       TransactionType transactionType, int units, int balance);

}  // namespace GameTracking
}  // namespace Gonflo
