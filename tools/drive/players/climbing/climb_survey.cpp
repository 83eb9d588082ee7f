/*
 * Rates how dangerous a point will be for the player's balloon at a later moment, and picks the
 * first step of the cheapest way through lanes. A ClimbSurvey notes the enemies around the balloon
 * once, when it is made, and Danger turns the gap that Clearance finds into a cost. BestFirstMove
 * knows nothing of hazards and takes its costs from the function it is given.
 */
#include "drive/players/climbing/climb_survey.h"

#include <map>

#include "engine/physics/colliders.h"
#include "engine/physics/physics_2d.h"
#include "minigames/stacking/climbing_game.h"
#include "minigames/stacking/patrol.h"
#include "startup/config/constants.h"

using namespace Engine;
using namespace Gonflo;

namespace Drive {
namespace {

constexpr float Sight = 16;
constexpr float AmpleGap = 0.9f;
constexpr float CrashCost = 100;

}  // namespace

ClimbSurvey::ClimbSurvey(const ClimbingGame& game) : balloonRadius(game.playerBalloon->Scale() / 2) {
    for (const Collider2D* collider :
         Physics2D::OverlapCircleAll(game.playerBalloon->Position(), Sight, {LayerMask::Of(LayersInt::ENEMY)})) {
        const Rect bounds = collider->WorldBounds();
        const float radius = dynamic_cast<const CircleCollider2D*>(collider) ? bounds.Size().x / 2 : 0;
        // A hazard is a core rectangle with a margin around it. A circle shrinks to its center:
        // bounds from 2 to 4 give radius 1 and a core at 3. Other shapes keep their bounds, with
        // radius 0.
        hazards.push_back({{bounds.min + radius, bounds.max - radius}, radius, collider->object.Get<Patrol>()});
    }
}

float ClimbSurvey::Clearance(Vec2 point, float seconds) const {
    float nearest = Sight;
    for (const Hazard& hazard : hazards) {
        // Moving the point back by the patrol's shift equals moving the hazard forward.
        const Vec2 seen = hazard.patrol ? point - hazard.patrol->ShiftIn(seconds) : point;
        // How far the point lies beyond the core on each axis, or 0 within it. For a core from (0,
        // 0) to (2, 2), the point (5, 6) gives (3, 4), a distance of 5, from which both radii are
        // taken. Overlap makes the gap negative.
        const Vec2 outside = glm::max(glm::max(hazard.core.min - seen, seen - hazard.core.max), Vec2(0));
        nearest = std::min(nearest, glm::length(outside) - hazard.radius - balloonRadius);
    }
    return nearest;
}

float ClimbSurvey::Danger(Vec2 point, float seconds) const {
    // No cost from a gap of 0.9 up, 12.5 at 0.45, 100 on touching and more when overlapping.
    const float closeness = std::max(1 - Clearance(point, seconds) / AmpleGap, 0.f);
    return CrashCost * closeness * closeness * closeness;
}

// Starts in lane 0 and keeps only the cheapest way to each lane after every step, along with its
// first move. With moves -1, 0 and 1, ten steps thus need at most 21 lanes rather than 59049 ways.
// `moves` must not be empty.
int BestFirstMove(int steps, std::span<const int> moves, const std::function<float(int, int)>& cost) {
    struct Way {
        float cost;
        int firstMove;
    };
    std::map<int, Way> ways{{0, {}}};
    for (int step = 1; step <= steps; ++step) {
        std::map<int, Way> onward;
        for (const auto& [lane, way] : ways) {
            for (std::size_t i = 0; i < moves.size(); ++i) {
                // A trifle on the later moves settles ties.
                const Way taken = step == 1 ? Way{0.001f * float(i), moves[i]} : way;
                const auto [known, isNew] = onward.try_emplace(lane + moves[i], taken);
                if (taken.cost < known->second.cost) known->second = taken;
            }
        }
        // Added after the ways have merged, since it depends only on step and lane, so `cost` is
        // called once for each lane reached.
        for (auto& [lane, way] : onward) way.cost += cost(step, lane);
        ways = std::move(onward);
    }
    return std::ranges::min_element(ways, {}, [](const auto& entry) { return entry.second.cost; })->second.firstMove;
}

}  // namespace Drive
