#include "gameplay/locks/lock_kinds.h"

#include "gameplay/locks/collectible.h"
#include "gameplay/locks/enemy_block.h"
#include "gameplay/locks/rope_bar.h"
#include "gameplay/locks/rope_boss.h"
#include "gameplay/locks/rope_counters.h"
#include "gameplay/locks/rope_end_chest.h"
#include "gameplay/locks/ropes/rope.h"
#include "gameplay/locks/ropes/rope_number.h"
#include "gameplay/obstacles/disable_after_transition.h"
#include "gameplay/rooms/piece_fields.h"
#include "gameplay/rooms/piece_kinds.h"

using namespace Engine;

namespace Gonflo::Pieces {
namespace {

constexpr int BarDrain = 2;

/// A count is no price, so the level must not add the lower rooms' prices to it.
void ReadCounter(RopeBase& counter, const Json& entry) {
    AllowFields(entry, {});
    counter.forceValue = true;
}

/// A lock inside a room, which has to leave with it.
void ReadSideLock(RopeBase& lock, const Json& entry) {
    lock.decreaseSpeed = Positive(entry, "drain", lock.decreaseSpeed);
    lock.object.Add<DisableAfterTransition>();
}

}  // namespace

void BuildRope(Object& piece, const Json& entry) {
    AllowFields(entry, {"value", "fixed"});
    Rope::Build(piece, entry["value"].As<int>()).forceValue = entry.Get("fixed", false);
}

void BuildBoss(Object& piece, const Json& entry) {
    AllowFields(entry, {"value", "fixed", "drain"});
    RopeBoss& boss = RopeBoss::Build(piece, Positive<int>(entry, "value"));
    boss.forceValue = entry.Get("fixed", false);
    boss.decreaseSpeed = Positive(entry, "drain", boss.decreaseSpeed);
}

void BuildEnemyCounter(Object& piece, const Json& entry) {
    ReadCounter(RopeEnemiesCounter::Build(piece), entry);
}

void BuildKeyCounter(Object& piece, const Json& entry) {
    ReadCounter(RopeCollectibleCounter::Build(piece), entry);
}

void BuildSocketCounter(Object& piece, const Json& entry) {
    ReadCounter(RopeConnectCounter::Build(piece), entry);
}

void BuildSurvivalLock(Object& piece, const Json& entry) {
    AllowFields(entry, {"value"});
    RopeNumber::Build(piece, Positive<int>(entry, "value"));
}

void BuildKey(Object& piece, const Json& entry) {
    AllowFields(entry, {"value", "drain"});
    ReadSideLock(Collectible::Build(piece, Positive<int>(entry, "value")), entry);
}

void BuildBar(Object& piece, const Json& entry) {
    AllowFields(entry, {"value", "width", "drain"});
    RopeBar& bar =
        RopeBar::Build(piece, Positive<int>(entry, "value"), Positive(entry, "width", RoomLayout::InnerWidth));
    bar.decreaseSpeed = BarDrain;
    ReadSideLock(bar, entry);
}

void BuildEnemyBlock(Object& piece, const Json& entry) {
    AllowFields(entry, {"value", "size", "drain"});
    ReadSideLock(EnemyBlock::Build(piece, Positive<int>(entry, "value"), Positive(entry, "size", Vec2(1.6f))), entry);
}

void BuildChest(Object& piece, const Json& entry) {
    AllowFields(entry, {"value", "coins"});
    RopeEndChest::Build(piece, Positive<int>(entry, "value"), entry.Get("coins", 50));
}

}  // namespace Gonflo::Pieces
