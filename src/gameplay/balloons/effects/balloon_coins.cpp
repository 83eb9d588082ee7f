/*
 * Turns balloon values into coins and pays them out. The amount is counted at once and banked
 * after a delay, while the flight is only for show: where there is no counter to fly to, the
 * payment still stands.
 */
#include "gameplay/balloons/effects/balloon_coins.h"

#include "economy/currency/currency_manager.h"
#include "economy/currency/reward_manager.h"
#include "engine/ui/canvas/rect_transform.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "startup/telemetry/transaction_info.h"

using namespace Engine;

namespace Gonflo::BalloonCoins {
namespace {

constexpr int ValuePerCoin = 10;
constexpr int LastRoomAtFullRate = 2;

}  // namespace

// A value of 400 gives 40 coins in rooms 0 to 2, 20 in room 3 and 10 in room 4; a value below 10
// gives none. The clamp keeps the shift within 0 to 31, as a negative or larger one is undefined
// for a 32-bit int.
int For(int balloonValue, int roomIndex) {
    return balloonValue / ValuePerCoin >> Clamp(roomIndex - LastRoomAtFullRate, 0, 31);
}

void Pay(int amount, Vec3 from, Flight flight, float bankingDelay) {
    RewardManager::DoCollectCoins(amount);
    // The bank owns the call, so that leaving the level within the second loses nothing.
    CurrencyManager& bank = *CurrencyManager::Instance();
    // Unscaled time, so that a paused or slowed game does not hold the money back.
    CallAfter(
        bank, bankingDelay, [&bank, amount] { bank.AddCoins(amount, TransactionInfo::FromLevel); }, TimeBase::Unscaled);
    Fly(amount, from, std::move(flight));
}

bool Fly(int amount, Vec3 from, Flight flight) {
    const CanvasMove* moves = CanvasMove::Instance();
    const RewardManager* rewards = RewardManager::Instance();
    if (!moves || !rewards || !rewards->coinDestination) return false;
    moves->coinUIStartPos->transform.SetPosition(RewardManager::WorldToUISpace(*moves->canvas, from));
    RewardManager::SpawnUICoins(*moves->coinUIStartPos, *rewards->coinDestination, *moves, std::move(flight.onLanded),
                                true, false, amount, flight.coinScale);
    return true;
}

}  // namespace Gonflo::BalloonCoins
