/*
 * Makes locks whose number is counted from the room itself, not paid. Awake gathers the items
 * under the parent, CountLeft drops those that are done, and Update opens the lock at 0 or asks
 * for a game over when the moves run out first. The three kinds differ in what they gather, when
 * an item is done, and their emblem.
 */
#include "gameplay/locks/rope_counters.h"

#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/locks/collectible.h"
#include "gameplay/obstacles/doors/connect_piece.h"

using namespace Engine;

namespace Gonflo {
namespace {

template <class Counter>
Counter& BuildCounter(Object& root, const RopeSpan& span, const char* emblem) {
    auto& counter = root.Add<Counter>();
    StringRope(counter, span);
    AddPadlockEmblem(counter, emblem);
    return counter;
}

bool IsPlayRunning() {
    const GameManager* game = GameManager::Instance();
    const BalloonManager* balloons = BalloonManager::Instance();
    return (!game || game->GameHasStarted()) && (!balloons || !balloons->pauseGameplay);
}

}  // namespace

void RopeCounter::Awake() {
    RopeBase::Awake();
    // Until its room is activated: from higher up it would end the level, or break out of turn.
    active = false;
    // Runs once, so items added under the parent later are not counted.
    Gather(object.Parent() ? *object.Parent() : object);
    Recount();
}

void RopeCounter::Recount() {
    value = CountLeft();
    // Both numbers move together, so the display jumps, as from 3 to 2, without the gradual run of
    // RopeBase.
    nextValue = float(value);
    ShowCount(value);
}

void RopeCounter::Update() {
    // Broken, waiting for its room, or after a loss: the count stays as it was.
    if (!active) return;
    Recount();
    // Before the start and during a pause the number is kept up to date, but the lock neither
    // loses nor opens.
    if (!IsPlayRunning()) return;
    if (value > 0 && IsOutOfMoves()) CheckGameOver();
    if (value == 0 && IsLevelOpen() && !IsBalloonInflating()) BreakRope();
}

RopeEnemiesCounter& RopeEnemiesCounter::Build(Object& root, const RopeSpan& span) {
    return BuildCounter<RopeEnemiesCounter>(root, span, "locks/enemy_emblem");
}

void RopeEnemiesCounter::Gather(Object& room) {
    for (Enemy* enemy : room.GetAllInChildren<Enemy>()) enemies.emplace_back(enemy);
}

int RopeEnemiesCounter::CountLeft() {
    // An enemy destroyed or switched off is dropped for good; switching it on again does not raise
    // the count.
    std::erase_if(enemies, [](const Enemy* enemy) { return !enemy || !enemy->object.ActiveSelf(); });
    return int(enemies.size());
}

RopeCollectibleCounter& RopeCollectibleCounter::Build(Object& root, const RopeSpan& span) {
    return BuildCounter<RopeCollectibleCounter>(root, span, "locks/key_emblem");
}

void RopeCollectibleCounter::Gather(Object& room) {
    for (Collectible* key : room.GetAllInChildren<Collectible>()) collectibles.emplace_back(key);
}

int RopeCollectibleCounter::CountLeft() {
    std::erase_if(collectibles, [](const Collectible* key) { return !key || key->IsCollected(); });
    return int(collectibles.size());
}

RopeConnectCounter& RopeConnectCounter::Build(Object& root, const RopeSpan& span) {
    return BuildCounter<RopeConnectCounter>(root, span, "pieces/socket_on");
}

void RopeConnectCounter::Gather(Object& room) {
    for (ConnectPiece* piece : room.GetAllInChildren<ConnectPiece>()) connects.emplace_back(piece);
}

int RopeConnectCounter::CountLeft() {
    // A piece found connected stays off the list, even if it comes apart later.
    std::erase_if(connects, [](const ConnectPiece* piece) { return !piece || piece->IsConnected(); });
    return int(connects.size());
}

}  // namespace Gonflo
