/*
 * Works out whether a free spin is due, opens one of the two wheels and tells the prize wheel what
 * pays for its first spin. A free spin needs the config switch, a level past the unlock and a day
 * not yet collected. Tutorial flags and owed respins live in Prefs and are reached through static
 * methods, so the prize wheel can update them without holding this manager.
 */
#include "economy/rewards/wheel/daily_reward_wheel_manager.h"

#include "economy/currency/inventory_types.h"
#include "economy/rewards/wheel/daily_reward_wheel.h"
#include "economy/rewards/wheel/wheel_system_screen.h"
#include "engine/storage/prefs.h"
#include "framework/inventory/inventory_manager.h"
#include "framework/ui/ui_frame.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* FreeTutorialKey = "DailyRewardFreeTutorialDone";
constexpr const char* TicketsTutorialKey = "DailyRewardTicketsTutorialDone";
constexpr const char* OwedRespinsKey = "DailyRewardWheelOwedRespins";

/// With mini-games this close together, the first of them takes the wheel's level.
constexpr int CrowdedMiniGameFrequency = 3;

}  // namespace

void DailyRewardWheelManager::Initialize(Framework::UIFrame& frame, Framework::InventoryManager& inventory) {
    uiFrame = frame;
    inventoryManager = inventory;
    // The two references are set first because opening reads both the frame and the ticket count.
    // Until a first free spin has been finished, the wheel does not open by itself here.
    if (FreeSpinAvailable() && DailyRewardFreeTutorialDone()) OpenDailyRewardWheel();
}

int DailyRewardWheelManager::UnlockLevel() {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    // With an unlock level of 5 this gives 5, or 6 when mini-games are crowded. FreeSpinAvailable
    // compares strictly, so free spins begin at level 6 or 7.
    return SaturatingAdd(hub.quickWinsV2.unlockHomeLvl, hub.miniGameFreqOnSagaMap == CrowdedMiniGameFrequency ? 1 : 0);
}

bool DailyRewardWheelManager::FreeSpinAvailable() const {
    return ABTestHandlerSO::Instance().NEW_DAILY_REWARDS && UnlockLevel() < CurrentLevel::Get() &&
           dailyRewardChecker.IsRewardAvailable();
}

int DailyRewardWheelManager::Tickets() const {
    return inventoryManager->Get(InventoryTypes::SpinWheelTickets);
}

bool DailyRewardWheelManager::DailyRewardFreeTutorialDone() {
    return Prefs::GetInt(FreeTutorialKey) == 1;
}

void DailyRewardWheelManager::SetDailyRewardFreeTutorialDone() {
    Prefs::SetInt(FreeTutorialKey, 1);
}

void DailyRewardWheelManager::SetDailyRewardTicketsTutorialDone() {
    Prefs::SetInt(TicketsTutorialKey, 1);
}

int DailyRewardWheelManager::OwedRespins() {
    return std::max(Prefs::GetInt(OwedRespinsKey), 0);
}

void DailyRewardWheelManager::AddOwedRespins(int count) {
    // `count` may be negative. One owed respin and a count of -1 give 0, which deletes the key;
    // the total never drops below 0.
    const int owed = std::max(SaturatingAdd(OwedRespins(), count), 0);
    owed > 0 ? Prefs::SetInt(OwedRespinsKey, owed) : Prefs::DeleteKey(OwedRespinsKey);
}

void DailyRewardWheelManager::OpenDailyRewardWheel() {
    if (uiFrame->IsVisible<WheelSystemScreen>() || uiFrame->IsVisible<DailyRewardWheel>()) return;
    // The callback carries its own copy of the checker, so it holds no reference to this manager.
    const auto onCollect = [checker = dailyRewardChecker] { checker.Collect(); };
    if (!ABTestHandlerSO::Instance().NEW_SPINNING_WHEEL)
        return uiFrame->Open<DailyRewardWheel>()->Init(dailyRewardChecker, onCollect);

    // A spin that was won comes after today's free one, whose claim it would otherwise spend.
    const WheelState state = FreeSpinAvailable() ? WheelState::Free
                             : OwedRespins() > 0 ? WheelState::Respin
                             : Tickets() > 0     ? WheelState::Tickets
                                                 : WheelState::RV;
    uiFrame->Open<WheelSystemScreen>()->Init(state, onCollect);
}

}  // namespace Gonflo
