/*
 * Records where the leader has been and eases each follower towards its own distance back along
 * that path: 0.5 units for the first, 1.5 for the second, and so on.
 */
#include "minigames/zig_zag/snake.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr std::size_t MostPoints = 500;
constexpr float FirstDistance = 0.5f;
constexpr float FollowRate = 12;

}  // namespace

void Snake::Add(Object& follower) {
    if (std::ranges::count(followers, &follower, &Ref<Object>::Get) == 0) followers.emplace_back(follower);
}

void Snake::DropLast() {
    followers.back()->SetActive(false);
    followers.pop_back();
}

void Snake::Follow(Vec2 leader) {
    path.push_front(leader);
    if (path.size() > MostPoints) path.pop_back();
    float distance = FirstDistance;
    for (Object* follower : followers) {
        Transform& place = follower->transform;
        place.SetPosition2D(Lerp(place.Position2D(), PointBehind(distance++), FollowRate * Time::FixedDelta()));
    }
}

// Walks back from the newest point, using up the distance. For points at heights 2, 1 and 0, a
// distance of 1.5 leaves 0.5 after the first stretch and gives 0.5. A path that is too short gives
// its oldest point, so it must not be empty; `Follow` adds a point first.
Vec2 Snake::PointBehind(float distance) const {
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const float length = glm::distance(path[i], path[i + 1]);
        if (length > distance) return Lerp(path[i], path[i + 1], distance / length);
        distance -= length;
    }
    return path.back();
}

void Snake::Restart(Vec2 leader) {
    path.clear();
    for (Object* follower : followers) follower->transform.SetPosition2D(leader);
}

}  // namespace Gonflo
