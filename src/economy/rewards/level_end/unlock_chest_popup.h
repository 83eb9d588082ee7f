#pragma once

#include <functional>

#include "framework/forward.h"
#include "framework/injection/injectable.h"
#include "framework/ui/ui_screen.h"
#include "frontend/forward.h"
#include "startup/telemetry/transaction_info.h"

namespace Gonflo {

class PopupChest;
class RewardView;

enum class ChestState { UnlockChest, ChestAnimation, CollectChest };

/// Of the first two callbacks, one runs, once.
struct UnlockChestScreenProperties : Framework::IScreenProperties {
    ChestState chestState = ChestState::UnlockChest;
    /// The player went on without the reward.
    std::function<void()> chestFinishesCb;
    std::function<void()> chestClaimedCb;
    /// As the claim pays, to save with it what the level's end saves.
    std::function<void()> chestPaidCb;
    /// What the chest's lock still asks for.
    int remainingBalls = 0;
};

/// The end room's chest after a win: an open one pays coins and wheel tickets, and a shut one opens for a video.
class UnlockChestPopup : public Framework::UIScreen<UnlockChestScreenProperties>, public Framework::Injectable {
public:
    static constexpr int CoinsReward = 50;
    static constexpr int TicketsReward = 1;
    /// What a video multiplies them by.
    static constexpr int RvRewardsMp = 2;
    /// Above it, a video opens the chest even for a player who has never spun the wheel.
    static constexpr int RvUnlockLevelForOldUsers = 5;

    static UnlockChestPopup& Build(Engine::Object& root);

    void Inject(Framework::Injector& in) override;

private:
    void AddUnlockSection(Engine::Object& parent);
    void AddCollectSection(Engine::Object& parent);

    void OnOpening() override;
    void SetState(ChestState state);
    Engine::Routine OpenChestAnimation();
    void UnlockWithRv();
    void OnNext();
    void Claim(int multiplier);
    /// Takes the player's one choice of this opening, if the chest is in that state.
    bool Decide(ChestState expected);
    void ShowAmounts(int multiplier);
    void Pay(int times, TransactionPlacement placement);
    void Finish(std::function<void()> callback);

    Framework::InventoryManager* inventoryManager = nullptr;
    Engine::Ref<Engine::Object> card;
    Engine::Ref<PopupChest> chest;
    Engine::Ref<Engine::Object> lockSign;
    Engine::Ref<Engine::Label> remainingBallsLbl;
    Engine::Ref<Engine::Object> rewards;
    Engine::Ref<RewardView> coins;
    Engine::Ref<RewardView> tickets;
    Engine::Ref<Engine::RectTransform> coinsTargetPos;
    Engine::Ref<Engine::RectTransform> ticketTargetPos;
    Engine::Ref<Engine::Object> unlockSection;
    Engine::Ref<Engine::Object> unlockNextRvButton;
    Engine::Ref<Engine::Object> collectSection;
    ChestState chestState = ChestState::UnlockChest;
    bool unlockWithRv = false;
    bool decided = false;
};

}  // namespace Gonflo
