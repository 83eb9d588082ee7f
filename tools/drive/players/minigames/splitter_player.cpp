/*
 * Looks 36 steps of 1/30 s ahead, 1.2 s in all, to find where each target balloon will be, and
 * rolls towards the cheapest place to stand. The cost of a place weighs collisions on the way
 * there, the sideways miss of a shot and the distance to roll. Nothing is kept between turns: each
 * plans afresh from the cannon's present position and rolls for two frames only. The finger stays
 * down throughout, so the first turn merely presses on the cannon.
 */
#include "drive/players/minigames/splitter_player.h"

#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "gameplay/rooms/room_layout.h"
#include "minigames/splitter/player_cannon.h"

using namespace Engine;
using namespace Gonflo;

namespace Drive {
namespace {

/// About as fast as a thumb.
constexpr float RollSpeed = 14;
constexpr float StepSeconds = 1.f / 30;
constexpr int Steps = 36;
constexpr int FramesPerLook = 2;
constexpr float PlaceStep = 0.2f;
constexpr float Margin = 0.3f;
constexpr float DangerCost = 100;
constexpr float TravelCost = 0.1f;

struct Track {
    float radius;
    std::vector<Vec2> positions;
};

Track Foresee(const Balloon& balloon) {
    Track track{balloon.Scale() / 2, {}};
    Vec2 position = balloon.body->Position(), velocity = balloon.body->Velocity();
    for (int step = 0; step < Steps; ++step) {
        const Vec2 pull = Physics2D::Gravity() * MiniGameSplitter::GravityScale * StepSeconds;
        // Half the pull goes into the position, as constant acceleration requires, so this must
        // come before the velocity changes.
        position += (velocity + pull / 2.f) * StepSeconds;
        velocity += pull;
        // The sign comes from the side the balloon is on. Merely flipping it would send a balloon
        // still past the wall outwards again on the next step.
        if (std::abs(position.x) + track.radius > RoomLayout::HalfWidth)
            velocity.x = -Sign(position.x) * MiniGameSplitter::SpeedX;
        if (position.y - track.radius < RoomLayout::FloorY) velocity.y = MiniGameSplitter::BounceForce(balloon.colorID);
        track.positions.push_back(position);
    }
    return track;
}

/// Of rolling from `cannon` to `x` and staying there.
float Cost(const std::vector<Track>& tracks, Vec2 cannon, float x) {
    float danger = 0, miss = RoomLayout::InnerWidth;
    for (const Track& track : tracks) {
        // The balloon is aimed at where it will be when the bullet has climbed to its height: a
        // flight of 0.51 s picks step 15.
        const float flight = (track.positions.front().y - cannon.y) / PlayerCannon::BulletSpeed;
        miss = std::min(miss, std::abs(track.positions[Clamp(int(flight / StepSeconds), 0, Steps - 1)].x - x));
        for (int step = 0; step < Steps; ++step) {
            const Vec2 then(MoveTowards(cannon.x, x, RollSpeed * StepSeconds * float(step + 1)), cannon.y);
            const float gap = PlayerCannon::Clearance(then, track.positions[step], track.radius);
            // Early contact weighs most. A gap of 0.1 lacks 0.2 of the margin, which adds 7.2 at
            // the first step but 0.2 at the last.
            danger += std::max(Margin - gap, 0.f) * float(Steps - step);
        }
    }
    return DangerCost * danger + miss + TravelCost * std::abs(x - cannon.x);
}

}  // namespace

void SplitterPlayer::Act() {
    const Vec2 cannon = game->Cannon().transform.Position2D();
    if (!Input::GetFinger().isDown) return Press(cannon);

    std::vector<Track> tracks;
    for (const auto& target : game->Targets()) tracks.push_back(Foresee(*target.balloon));
    std::vector<float> places;
    for (float x = -PlayerCannon::Reach; x <= PlayerCannon::Reach; x += PlaceStep) places.push_back(x);
    const float goal = std::ranges::min(places, {}, [&](float x) { return Cost(tracks, cannon, x); });

    // Both frames count from the position read at the top of the turn, hence the factor `frame`.
    for (int frame = 1; frame <= FramesPerLook; ++frame)
        Drag({MoveTowards(cannon.x, goal, RollSpeed * Time::FixedDelta() * float(frame)), cannon.y});
}

}  // namespace Drive
