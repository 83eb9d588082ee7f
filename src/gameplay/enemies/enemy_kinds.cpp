/*
 * Builds the enemies of a room from its JSON entries, each builder naming the fields its kind
 * accepts.
 */
#include "gameplay/enemies/enemy_kinds.h"

#include "gameplay/enemies/pulsating_enemy.h"
#include "gameplay/rooms/piece_fields.h"
#include "gameplay/rooms/piece_kinds.h"

using namespace Engine;

namespace Gonflo::Pieces {

void BuildEnemy(Object& piece, const Json& entry) {
    AllowFields(entry, {"fromLoop"});
    // Left out, `fromLoop` is 0 and the enemy is there from the first pass. With 2, Enemy::Start
    // destroys it while the loop count is 0 or 1.
    Enemy::Build(piece).minimumLevelLoops = entry.Get("fromLoop", 0);
}

void BuildPulser(Object& piece, const Json& entry) {
    AllowFields(entry, {"fromLoop", "peak", "seconds"});
    PulsatingEnemy::Build(piece, Positive(entry, "peak", 2.f), Positive(entry, "seconds", 1.f)).minimumLevelLoops =
        entry.Get("fromLoop", 0);
}

void BuildMine(Object& piece, const Json& entry) {
    AllowFields(entry, {"fromLoop"});
    Enemy::BuildMine(piece).minimumLevelLoops = entry.Get("fromLoop", 0);
}

}  // namespace Gonflo::Pieces
