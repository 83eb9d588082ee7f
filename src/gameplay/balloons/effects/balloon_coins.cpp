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
constexpr float BankingDelay = 1;

}  // namespace

int For(int balloonValue, int roomIndex) {
    return balloonValue / ValuePerCoin >> Clamp(roomIndex - LastRoomAtFullRate, 0, 31);
}

void Pay(int amount, Vec3 from, float coinScale, std::function<void()> onLanded) {
    RewardManager::DoCollectCoins(amount);
    // The bank owns the call, so that leaving the level within the second loses nothing.
    CurrencyManager& bank = *CurrencyManager::Instance();
    CallAfter(
        bank, BankingDelay, [&bank, amount] { bank.AddCoins(amount, TransactionInfo::FromLevel); }, TimeBase::Unscaled);

    const CanvasMove* moves = CanvasMove::Instance();
    if (!moves) return;
    moves->coinUIStartPos->transform.SetPosition(RewardManager::WorldToUISpace(*moves->canvas, from));
    RewardManager::SpawnUICoins(*moves->coinUIStartPos, *RewardManager::Instance()->coinDestination, *moves,
                                std::move(onLanded), true, false, amount, coinScale);
}

}  // namespace Gonflo::BalloonCoins
