/*
 * Turns a hard enough bump into a dying wobble of the seen shape, in which x grows as y shrinks
 * and the other way round. Bumps during a wobble are ignored.
 */
#include "gameplay/balloons/balloon/balloon_jelly.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float SoftestBump = 2.5f;
constexpr float HardestBump = 12;
constexpr float DeepestSquash = 0.15f;
constexpr float WobbleSeconds = 0.45f;
constexpr float Swings = 2;

}  // namespace

void BalloonJelly::OnCollisionEnter(const Contact2D& contact) {
    const float speed = std::abs(glm::dot(contact.relativeVelocity, contact.normal));
    if (speed < SoftestBump || wobble.IsRunning()) return;
    // The shape scales along its own axes, so the normal is turned into its frame to pick the axis
    // that flattens first.
    const Vec3 normal = glm::inverse(transform.Rotation()) * Vec3(contact.normal, 0);
    // A speed of 6 gives 0.15 * 0.5 = 0.075.
    const float squash = DeepestSquash * std::min(speed / HardestBump, 1.f);
    wobble = StartRoutine(Wobble(std::abs(normal.y) > std::abs(normal.x) ? squash : -squash));
}

Routine BalloonJelly::Wobble(float squash) {
    for (float t = 0; t < 1; t += Time::Delta() / WobbleSeconds) {
        const float amount = squash * std::sin(2 * Pi * Swings * t) * (1 - t) * (1 - t);
        shape->transform.SetLocalScale({1 + amount, 1 - amount, 1});
        co_await NextFrame();
    }
    shape->transform.SetLocalScale(1);
}

void BalloonJelly::OnDisable() {
    if (shape) shape->transform.SetLocalScale(1);
}

}  // namespace Gonflo
