/*
 * Turns the JSON entries of a room into gates, traps and spawners. Each builder names the fields
 * it reads to AllowFields, hands the size to the component's own Build, and then copies the
 * remaining fields onto the result. A new field therefore has to be added both to the list and to
 * the code that reads it. Nests and delayed pieces hold another entry in "piece", which goes back
 * through the general piece building.
 */
#include "gameplay/pieces/gadget_kinds.h"

#include "gameplay/pieces/bomb_pre_set.h"
#include "gameplay/pieces/delayed_enable.h"
#include "gameplay/pieces/elements_spawner.h"
#include "gameplay/pieces/gates/multiply_gate.h"
#include "gameplay/pieces/gates/split_gates.h"
#include "gameplay/pieces/killer.h"
#include "gameplay/pieces/laser_kill.h"
#include "gameplay/pieces/shooter.h"
#include "gameplay/pieces/spikes_toggle.h"
#include "gameplay/pieces/swallowing_holes.h"
#include "gameplay/rooms/piece_fields.h"
#include "gameplay/rooms/piece_kinds.h"
#include "gameplay/rooms/room_loader.h"

using namespace Engine;

namespace Gonflo::Pieces {
namespace {

constexpr float UsualGateWidth = 3;

// Both number gates share this, so their fields and default width stay the same; only the type
// differs.
void BuildValueGate(Object& piece, const Json& entry, GateType type) {
    AllowFields(entry, {"value", "width"});
    MultiplyGate::Build(piece, type, Positive<int>(entry, "value"), Positive(entry, "width", UsualGateWidth));
}

}  // namespace

void BuildAddGate(Object& piece, const Json& entry) {
    BuildValueGate(piece, entry, GateType::Add);
}

void BuildMultiplyGate(Object& piece, const Json& entry) {
    BuildValueGate(piece, entry, GateType::Multiply);
}

// A balloon of 10 split "into" 3 gives 4, 4 and 2, while with "each" at 5 it gives 5 and 5, as
// long as there is room for the pieces.
void BuildSplitGate(Object& piece, const Json& entry) {
    AllowFields(entry, {"into", "each", "width"});
    SplitGates& gate = SplitGates::Build(piece, Positive(entry, "width", UsualGateWidth));
    gate.balloonsCountAfterSplit = Positive(entry, "into", 3);
    gate.splitBalloonValue = Positive(entry, "each", 1);
    // The mere presence of "each" decides the mode, so "into" has no effect beside it.
    gate.constantValueForSplitBalloons = entry.Has("each");
}

void BuildUrchin(Object& piece, const Json& entry) {
    AllowFields(entry, {"delay", "out", "in", "popsAll", "fromLoop"});
    SpikesToggle& urchin = SpikesToggle::Build(piece, entry.Get("popsAll", false));
    // Fields that are left out keep the defaults of the component, here and in the other builders
    // that pass the current value on.
    entry.ReadInto("delay", urchin.initialDelay);
    entry.ReadInto("fromLoop", urchin.minimumLevelLoops);
    urchin.spikesTime = Positive(entry, "out", urchin.spikesTime);
    urchin.noSpikesTime = Positive(entry, "in", urchin.noSpikesTime);
}

void BuildCactus(Object& piece, const Json& entry) {
    AllowFields(entry, {"radius", "popsAll"});
    // The file asks whether released balloons pop too, and Killer asks the opposite, hence the
    // negation.
    Killer::Build(piece, Positive(entry, "radius", 0.65f), !entry.Get("popsAll", false));
}

void BuildLaser(Object& piece, const Json& entry) {
    AllowFields(entry, {});
    LaserKill::Build(piece);
}

void BuildWhirlpool(Object& piece, const Json& entry) {
    AllowFields(entry, {"radius"});
    Hole2::Build(piece, Positive(entry, "radius", 1.3f));
}

void BuildPit(Object& piece, const Json& entry) {
    AllowFields(entry, {"radius"});
    IngameHole::Build(piece, Positive(entry, "radius", 1.5f));
}

void BuildDelayed(Object& piece, const Json& entry) {
    AllowFields(entry, {"piece", "seconds"});
    // The delay sits on the inner piece that Add returns, since DelayedEnable hides and scales the
    // object it is on.
    Add(piece, entry["piece"]).Add<DelayedEnable>().extraDelayTime = entry.Get("seconds", 2.f);
}

void BuildBomb(Object& piece, const Json& entry) {
    AllowFields(entry, {"size"});
    BombPreSet::Build(piece, Positive(entry, "size", 1.5f));
}

void BuildNest(Object& piece, const Json& entry) {
    AllowFields(entry, {"piece", "count", "every", "after", "by"});
    ElementsSpawner& nest = ElementsSpawner::Build(piece);
    // However often it brings its piece in, and whatever that piece brings in itself.
    nest.mostInRoom = RoomLoader::MostPieces;
    // The lambda keeps its own copy of the element, because it is called again long after this
    // function has returned.
    nest.element = [element = entry["piece"]](Object& root) { AddLate(root, element); };
    // A fault in the element is the file's, and should show when the file is read.
    nest.element(Construction("Checked", nullptr).Root());

    entry.ReadInto("count", nest.objectsToSpawnCount);
    // The unit has to be known before "every" and "after" are read, as they mean seconds in one
    // case and releases in the other.
    if (const Json* by = entry.Find("by"))
        nest.spawnType = by->OneOf<ESpawnType>({{"seconds", ESpawnType::Time}, {"balloons", ESpawnType::Turns}});
    if (nest.spawnType == ESpawnType::Time) {
        nest.spawnCooldownTime = Positive(entry, "every", nest.spawnCooldownTime);
        nest.initialDelayTime = entry.Get("after", 0.f);
    } else {
        // The file counts the release that spawns, while the nest counts those that pass in
        // between. An "every" of 3 is stored as 2: two releases pass and the third spawns.
        nest.spawnCooldownTurns = Positive(entry, "every", 2) - 1;
        nest.initialDelayTurns = entry.Get("after", 0);
    }
}

void BuildCannon(Object& piece, const Json& entry) {
    AllowFields(entry, {"every", "after", "speed"});
    Shooter& cannon = Shooter::Build(piece);
    cannon.shootCooldown = Positive(entry, "every", cannon.shootCooldown);
    cannon.projectileSpeed = Positive(entry, "speed", cannon.projectileSpeed);
    entry.ReadInto("after", cannon.initialShootDelay);
}

}  // namespace Gonflo::Pieces
