#include "gameplay/locks/lock_kinds.h"

#include "framework/components/small_components.h"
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

/// The piece's "value", or with "valuePerScale" one that follows its size: the x of its scale times that, truncated.
/// It is read here, where the scale is still the file's: a piece that pops in is shrunk to nothing when it wakes.
int ValueOrValueBySize(Object& piece, const Json& entry) {
    if (!entry.Has("valuePerScale")) return Positive<int>(entry, "value");
    if (entry.Has("value")) entry["valuePerScale"].Fail("a piece takes \"value\" or \"valuePerScale\", not both");
    RemoveToLock100& bySize = piece.Add<RemoveToLock100>();
    bySize.value = Positive<int>(entry, "valuePerScale");
    const int value = bySize.GetValue();
    if (value <= 0) entry["valuePerScale"].Fail("gives no value at this scale");
    return value;
}

/// A lock inside a room, which has to leave with it.
void ReadSideLock(RopeBase& lock, const Json& entry) {
    lock.decreaseSpeed = Positive(entry, "drain", lock.decreaseSpeed);
    lock.object.Add<DisableAfterTransition>();
}

}  // namespace

void BuildRope(Object& piece, const Json& entry) {
    AllowFields(entry, {"value", "fixed"});
    Rope::Build(piece, Positive<int>(entry, "value")).forceValue = entry.Get("fixed", false);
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
    AllowFields(entry, {"value", "valuePerScale", "size", "drain"});
    const int value = ValueOrValueBySize(piece, entry);
    ReadSideLock(EnemyBlock::Build(piece, value, Positive(entry, "size", Vec2(1.6f))), entry);
}

void BuildChest(Object& piece, const Json& entry) {
    AllowFields(entry, {"value", "coins"});
    RopeEndChest::Build(piece, Positive<int>(entry, "value"), entry.Get("coins", 50));
}

}  // namespace Gonflo::Pieces
