/*
 * Answers two questions about a room: where a balloon can start and how large, and how long it can
 * grow there before a hazard reaches it. `SurveyRoom` measures a grid of cells from the top row
 * down, handing the size that can still get to a goal from each row to the one below.
 * `HazardForecast` works out the path of each hazard once, when it is built, and `SafeSeconds`
 * then only compares distances. Both read the physics world as it is at the time, so their answers
 * age as things move.
 */
#include "drive/players/room_survey.h"

#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon/balloon_layers.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/obstacles/doors/button_3d.h"
#include "gameplay/obstacles/doors/connect_piece.h"
#include "gameplay/obstacles/path_object.h"
#include "gameplay/pieces/killer.h"
#include "gameplay/pieces/laser_kill.h"
#include "gameplay/pieces/shooter.h"
#include "gameplay/rooms/room_layout.h"
#include "gameplay/surfaces/hole.h"
#include "gameplay/surfaces/surface.h"

using namespace Engine;
using namespace Gonflo;

namespace Drive {
namespace {

constexpr float CellSize = 0.375f;
constexpr int Columns = int(RoomLayout::InnerWidth / CellSize);
constexpr int Rows = int((RoomLayout::RopeY - RoomLayout::FloorY) / CellSize);
constexpr float LargestRadius = 3.45f;
constexpr float SmallestRadius = 0.3f;
/// A balloon rolls along an underside as flat as this many cells across for one up.
constexpr int SideStep = 3;
/// A place from which nothing can be reached is still better than none.
constexpr float DeadEndShare = 0.3f;

constexpr float TrapMargin = 0.25f;

constexpr LayerMask Standing = BalloonLayers::Solid & ~LayerMask::Of(LayersInt::ENEMY);

// Distances start at `LargestRadius`, so anything farther off counts as clear. `passage` can
// exceed `room` beside something that gives way, and drops to 0 at a hole. An infinite `toGoal`
// means that no goal is in range.
struct Cell {
    /// To the nearest thing, and to the nearest that a rising balloon cannot push away.
    float room = LargestRadius;
    float passage = LargestRadius;
    float toGoal = INFINITY;
    /// The largest radius that gets from here to a goal.
    float reach = 0;
    bool forbidden = false;

    // For what limits both the start and the way up. The distance may come in below 0, near a
    // trap; the cell then fails the test for the smallest radius.
    void Obstruct(float distance) {
        room = std::min(room, distance);
        passage = std::min(passage, distance);
    }
};

// The first kind that matches settles it, so a button that is no longer active is no goal whatever
// its layer.
bool IsGoal(const Collider2D& collider) {
    if (const Balloon* balloon = Balloon::Of(collider)) return balloon->hasTouchedTheRope;
    if (const auto* button = collider.object.GetInParents<Button3D>()) return button->active;
    if (const auto* socket = collider.object.GetInParents<ConnectPiece>()) return !socket->IsConnected();
    return LayerMask::Of({LayersInt::ROPE, LayersInt::ROPE_BAR}).Contains(collider.object.Layer());
}

bool GivesWay(const Collider2D& collider) {
    const Rigidbody2D* body = collider.AttachedBody();
    const bool isLoose = body && body->Type() == BodyType::Dynamic && collider.object.Layer() == LayersInt::WALL;
    return isLoose || collider.object.Layer() == LayersInt::BOX;
}

Cell Measure(Vec2 point) {
    Cell cell;
    // A cast of no length finds everything that overlaps a circle of the largest radius about the
    // point.
    for (const Hit2D& hit : Physics2D::CircleCastAll(point, LargestRadius, {}, 0)) {
        const Collider2D& collider = *hit.collider;
        const float distance = glm::distance(hit.point, point);
        if (collider.IsTrigger()) {
            if (collider.object.Get<LaserKill>()) cell.Obstruct(distance - TrapMargin);
            // Lasers matter at any distance found, but the triggers below only when they lie
            // within a cell of the point.
            if (distance > CellSize) continue;
            const auto* surface = collider.object.GetInParents<Gonflo::Surface>();
            cell.forbidden |= surface && surface->eSurfaceType == ESurfaceType::FORBIDDEN;
            if (collider.object.GetInParents<Hole>()) cell.passage = 0;
        } else if (collider.object.Get<Killer>()) {
            cell.Obstruct(distance - TrapMargin);
        } else if (Standing.Contains(collider.object.Layer())) {
            cell.room = std::min(cell.room, distance);
            if (!GivesWay(collider)) cell.passage = std::min(cell.passage, distance);
            if (IsGoal(collider)) cell.toGoal = std::min(cell.toGoal, distance);
        }
    }
    return cell;
}

// Gives one position per step, starting with the present one. At most one bounce is followed in
// each step. A hazard at rest stays put, since with no velocity the test on the normal passes over
// every hit.
std::vector<Vec2> Bounces(const Collider2D& collider, float radius, Vec2 velocity, int steps) {
    std::vector<Vec2> positions{collider.WorldBounds().Center()};
    while (int(positions.size()) < steps) {
        Vec2 position = positions.back();
        const float length = glm::length(velocity) * HazardForecast::StepSeconds;
        for (const Hit2D& hit :
             Physics2D::CircleCastAll(position, radius, velocity, length, {Standing, false, &collider.object})) {
            const Balloon* balloon = Balloon::Of(*hit.collider);
            // A surface the hazard is already leaving must not turn it back, and a balloon still
            // being inflated is not taken for a wall.
            if (glm::dot(hit.normal, velocity) >= 0 || (balloon && balloon->isInflating)) continue;
            position = hit.centroid;
            velocity = glm::reflect(velocity, hit.normal);
            // Steps back along the new direction by the distance already covered, so that the full
            // step added below comes out right. At 6 units a second a step is 0.2; after a hit at
            // 0.05 the hazard ends 0.15 beyond the contact.
            position -= Normalized(velocity) * hit.distance;
            break;
        }
        positions.push_back(position + velocity * HazardForecast::StepSeconds);
    }
    return positions;
}

}  // namespace

std::vector<Spot> SurveyRoom(Vec2 origin) {
    const Vec2 corner = origin + Vec2(-RoomLayout::HalfWidth, RoomLayout::FloorY) + CellSize / 2;
    std::vector<Spot> spots;
    std::array<Cell, Columns> above{};
    // A balloon rises, so the row above has to be finished first. Above the top row all reaches
    // are 0, so a path can begin only at a goal.
    for (int row = Rows - 1; row >= 0; --row) {
        std::array<Cell, Columns> cells;
        for (int column = 0; column < Columns; ++column) {
            const Vec2 position = corner + Vec2(column, row) * CellSize;
            Cell& cell = cells[column] = Measure(position);
            // A goal counts when it is at most a cell farther than the nearest obstacle. With a
            // passage of 1 and a goal at 1.3, the limit is 1.375, and the cell gets a reach of 1.
            float onward = cell.toGoal <= cell.passage + CellSize ? LargestRadius : 0;
            for (int next = std::max(column - SideStep, 0); next <= std::min(column + SideStep, Columns - 1); ++next)
                onward = std::max(onward, above[next].reach);
            cell.reach = std::min(cell.passage, onward);

            // A dead end keeps 0.3 of its room: a room of 2 gives a radius of 0.6, while one of
            // 0.9 gives 0.27 and is dropped. A forbidden cell yields no spot, yet its reach still
            // serves the row below.
            const float radius = std::min(cell.room, std::max(cell.reach, cell.room * DeadEndShare));
            if (!cell.forbidden && radius >= SmallestRadius) spots.push_back({position, 2 * radius});
        }
        above = cells;
    }
    // Spots of equal size stay in the order of the scan, higher rows first.
    std::ranges::stable_sort(spots, std::greater(), &Spot::size);
    return spots;
}

// The step count is rounded up, so 1.01 s makes 31 steps.
HazardForecast::HazardForecast(float seconds) : steps(CeilToInt(seconds / StepSeconds)) {
    const auto follow = [&](const Component& hazard) {
        const Collider2D* collider = hazard.object.GetInChildren<Collider2D>();
        if (!collider || !collider->IsActiveAndEnabled()) return;
        const Vec2 velocity = collider->AttachedBody() ? collider->AttachedBody()->Velocity() : Vec2();
        // Each hazard is treated as a circle as wide as its bounds.
        const float radius = collider->WorldBounds().Size().x / 2;
        tracks.push_back({radius, Bounces(*collider, radius, velocity, steps)});
    };
    for (const Enemy* enemy : FindAllInScene<Enemy>())
        if (enemy->active) follow(*enemy);
    for (const EnemyProjectile* dart : FindAllInScene<EnemyProjectile>()) follow(*dart);
    for (const Killer* cactus : FindAllInScene<Killer>()) follow(*cactus);
    for (const PathObject* rider : FindAllInScene<PathObject>())
        if (rider->dangerousObject) follow(*rider);
}

// The balloon stays in place while its radius grows by half of `growth` each second. From size 1
// with growth 2 its radius is 1 after 0.5 s, so a hazard of radius 0.5 with a margin of 0.1 must
// keep 1.6 away. The result is 0 if one is too close already, and the whole forecast if none comes
// near.
float HazardForecast::SafeSeconds(Vec2 position, float size, float growth, float margin) const {
    for (int step = 0; step < steps; ++step) {
        const float seconds = float(step) * StepSeconds;
        for (const Track& track : tracks)
            if (glm::distance(track.positions[step], position) < track.radius + margin + (size + growth * seconds) / 2)
                return seconds;
    }
    return float(steps) * StepSeconds;
}

}  // namespace Drive
