/*
 * Gives two kinds of hole their look and their own way of ending a balloon, each by overriding a
 * different hook of Hole: one replaces the swallowing and removes the balloon through the manager
 * after a delay, the other acts once the sinking is over.
 */
#include "gameplay/pieces/swallowing_holes.h"

#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int WhirlpoolPointsOutside = 4;
/// A swallowed balloon still counts as in play for this long.
constexpr float LingerSeconds = 1;

}  // namespace

Hole2& Hole2::Build(Object& root, float radius) {
    auto& hole = root.Add<Hole2>();
    hole.balloonPointsOutside = WhirlpoolPointsOutside;
    hole.Dress(radius, "pieces/whirlpool", true);
    return hole;
}

void Hole2::Swallow(Balloon& balloon) {
    Sink(balloon);
    // The manager is looked up when the wait ends, not when it starts, so nothing is removed if
    // there is none by then.
    CallAfter(balloon.CurrentLife(), SinkSeconds + LingerSeconds, [&balloon] {
        if (BalloonManager* balloons = BalloonManager::Instance()) balloons->RemoveBalloon(balloon);
    });
}

IngameHole& IngameHole::Build(Object& root, float radius) {
    auto& hole = root.Add<IngameHole>();
    hole.Dress(radius, "pieces/pit", false);
    return hole;
}

void IngameHole::OnSunk(Balloon& balloon) {
    balloon.ReturnToPool();
}

}  // namespace Gonflo
