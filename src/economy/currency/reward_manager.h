#pragma once

#include <functional>

#include "engine/render/image/sprite.h"
#include "engine/ui/canvas/rect_transform.h"
#include "framework/utility/singleton_mb.h"
#include "framework/utility/so_singleton.h"
#include "startup/telemetry/transaction_info.h"

namespace Engine {
class Canvas;
}

namespace Gonflo {

class CoinUiParent;

struct RewardManagerSettings : Framework::SOSingleton<RewardManagerSettings> {
    bool useCoins = true;
    bool showUiCoinsDuringGame = true;
    bool giveCoinsWhenLevelCompleted = true;
};

/// Counts the coins earned in a level, and flies coins across the screen. It lasts for the run.
/// Neither counting nor a flight changes the balance: pay through `CurrencyManager`.
class RewardManager : public Framework::SingletonMB<RewardManager> {
public:
    using Callback = std::function<void()>;

    static constexpr int MaxSpritesInFlight = 50;
    /// Coins fly over the screens of the UI frame.
    static constexpr int FlightSortingOrder = 10600;

    /// Back to 0 whenever play starts, which includes a revive, and when the level is left.
    int coinsEarned = 0;
    bool doubleCoins = false;
    /// The counter in use, if any has been built.
    Engine::Ref<CoinUiParent> coinUiParent;
    /// Where flights end: the counter's coin, unless the scene has put something else here.
    Engine::Ref<Engine::RectTransform> coinDestination;
    /// A start for a flight, free to be moved.
    Engine::Ref<Engine::RectTransform> coinPos;

    static RewardManager& Build(Engine::Object& root);

    /// Counts coins for the level and for its room.
    void OnCollectCoin(int amount = 1);
    /// These two do nothing without a manager.
    static void DOCollectCoin();
    static void DoCollectCoins(int amount);
    /// Pays at once, with the coin's sound.
    void AddMultiplierCoins(int amount, const TransactionInfo& info);

    /// Flies `fakeAmount` coins, or with `addToCurrency` as many as were earned, from around `startT`, or without
    /// `forceStartPos` from all over the screen. Sets the time scale to 1. `callback` may be empty. It runs once the
    /// last coin to leave has landed, and never when no coin flies or `owner` is gone.
    static void SpawnUICoins(const Engine::RectTransform& startT, const Engine::RectTransform& targetT,
                             const Engine::Tracked& owner, Callback callback, bool forceStartPos, bool addToCurrency,
                             int fakeAmount, float scaleCoef);
    /// The same with coins that turn into `rewardSprite` as they leave.
    static void SpawnUIReward(const Engine::Sprite& rewardSprite, const Engine::RectTransform& startT,
                              const Engine::RectTransform& targetT, const Engine::Tracked& owner, Callback callback,
                              bool forceStartPos, bool addToCurrency, int fakeAmount, float scaleCoef);
    /// The position under `parentCanvas` that covers `worldPos`.
    static Engine::Vec3 WorldToUISpace(const Engine::Canvas& parentCanvas, Engine::Vec3 worldPos);

    void SetCounter(CoinUiParent& counter);
    void OnMainSceneWillBeReloaded();

private:
    void Awake() override;
    void OnSceneUnloaded();

    Engine::Ref<Engine::Canvas> canvas;
    /// Stands in for the counter while there is none.
    Engine::Ref<Engine::RectTransform> corner;
};

}  // namespace Gonflo
