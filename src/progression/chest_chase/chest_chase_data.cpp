/*
 * Keeps the event as a small state machine in the saved preferences: a started flag, a target
 * level, an end moment and a cooldown end. StartEvent writes the first three. The event then stops
 * running when its end moment passes or PlayerWonChase clears it, yet it still counts as started
 * until FinishEvent drops the flag and begins the cooldown. Only the tuning is held in memory, so
 * each query reflects the latest saved values and the clock.
 */
#include "progression/chest_chase/chest_chase_data.h"

#include "engine/platform/clock.h"
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "framework/utility/packed_prefs.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;
using namespace Framework::PackedPrefs;

namespace Gonflo {
namespace {

constexpr const char* CHEST_CHASE_END_TIME = "CHEST_CHASE_END_TIME";
// The stored text differs from the constant's name. Changing it would lose the cooldowns already
// saved.
constexpr const char* CHEST_CHASE_COOLDOWN_END_TIME = "CHEST_CHASE_COOLDOWN_TIME";
constexpr const char* CHEST_CHASE_STARTED = "CHEST_CHASE_STARTED";
constexpr const char* LEVEL_TO_FINISH = "LEVEL_TO_FINISH";

// A moment before 1970 was never written by the game, and could overflow a difference.
std::int64_t ReadMoment(const char* key) {
    return std::max<std::int64_t>(GetLong(key), 0);
}

}  // namespace

ChestChaseData::ChestChaseData() {
    const Json table = Resources::LoadJson("tables/chest_chase.json");
    table.AllowOnly({"CoinsPerChest", "TicketsPerChest", "EventDuration", "EventCooldown", "LevelsToOpenChest"});
    CoinsPerChest = table["CoinsPerChest"].As<int>();
    TicketsPerChest = table["TicketsPerChest"].As<int>();
    EventDuration = table["EventDuration"].As<int>();
    EventCooldown = table["EventCooldown"].As<int>();
    LevelsToOpenChest = table["LevelsToOpenChest"].As<int>();
}

int ChestChaseData::UnlockLevel() const {
    return ABTestHandlerSO::Instance().CHEST_CHASE_UNLOCK_LEVEL;
}

std::int64_t ChestChaseData::EventFinishTimestamp() const {
    return ReadMoment(CHEST_CHASE_END_TIME);
}

std::int64_t ChestChaseData::CooldownEndTimestamp() const {
    return ReadMoment(CHEST_CHASE_COOLDOWN_END_TIME);
}

int ChestChaseData::LevelToFinishChase() const {
    return Prefs::GetInt(LEVEL_TO_FINISH, -1);
}

bool ChestChaseData::IsEventStarted() const {
    return Prefs::GetInt(CHEST_CHASE_STARTED, -1) > 0;
}

bool ChestChaseData::IsEventOnCooldown() const {
    // With a negative unlock level the second test cannot hold for a level of zero or more, so
    // callers check for the switched off event separately.
    return CurrentCooldown() > 0 || CurrentLevel::Get() < UnlockLevel();
}

bool ChestChaseData::IsTargetReached() const {
    return CurrentLevel::Get() >= LevelToFinishChase();
}

std::int64_t ChestChaseData::CurrentEventTimeLeft() const {
    return EventFinishTimestamp() - Clock::UnixSeconds();
}

std::int64_t ChestChaseData::CurrentCooldown() const {
    return CooldownEndTimestamp() - Clock::UnixSeconds();
}

void ChestChaseData::StartEvent() {
    Prefs::SetInt(CHEST_CHASE_STARTED, 1);
    // At level 20 with 5 levels to go, the target is 25.
    Prefs::SetInt(LEVEL_TO_FINISH, SaturatingAdd(CurrentLevel::Get(), LevelsToOpenChest));
    SetLong(CHEST_CHASE_END_TIME, Clock::UnixSeconds() + EventDuration);
}

void ChestChaseData::FinishEvent() {
    OnEventFinished.Raise();
    Prefs::SetInt(CHEST_CHASE_STARTED, -1);
    SetLong(CHEST_CHASE_COOLDOWN_END_TIME, Clock::UnixSeconds() + EventCooldown);
}

void ChestChaseData::PlayerWonChase() {
    // Zero puts the end in the past, so the event stops running. The started flag stays, which
    // lets the popup still settle the win.
    SetLong(CHEST_CHASE_END_TIME, 0);
}

}  // namespace Gonflo
