/*
 * Turns the launcher by the input axes each frame and hands the resulting arc to the viewer, which
 * needs at least `resolution` markers.
 */
#include "minigames/trajectory/parabola_launcher.h"

#include "engine/input/input.h"
#include "minigames/trajectory/parabola_viewer.h"

using namespace Engine;

namespace Gonflo {

void ParabolaTest::Awake() {
    initialEuler = transform.EulerAngles();
    parabolaViewer->Initialize(resolution, nullptr);
}

void ParabolaTest::Update() {
    const float turn = rotSpeed * Time::Delta();
    pitch = Clamp(pitch - Input::GetAxis(InputAxis::Vertical) * turn, vLimit.x, vLimit.y);
    yaw = Clamp(yaw + Input::GetAxis(InputAxis::Horizontal) * turn, hLimit.x, hLimit.y);
    transform.SetEulerAngles(initialEuler + Vec3(pitch, yaw, 0));

    // Lower pitch aims higher, so the range runs backwards: with limits -60 and 0, pitch -60
    // throws 10, -30 throws 6 and 0 throws 2.
    const float range = Lerp(rangeMax, rangeMin, InverseLerp(vLimit.x, vLimit.y, pitch));
    parabolaViewer->UpdatePositions(
        parabola.GetParabolaWithRange(arrowSpawn->transform, range, resolution, testCollision, refine)
            .WorldSpacePoints);
}

}  // namespace Gonflo
