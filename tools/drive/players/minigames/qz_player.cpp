#include "drive/players/minigames/qz_player.h"

#include "minigames/qz/balloon_qz_center.h"
#include "minigames/qz/qz_portion.h"

using namespace Engine;
using namespace Gonflo;

namespace Drive {
namespace {

constexpr Vec2 FingerAt{2.5f, -4.5f};
/// The frames after a touch in which a shot arrives.
constexpr int FirstFrame = 5;
constexpr int LastFrame = 7;
constexpr int RestFrames = 16;
/// It wants the first clearance, in degrees, and comes down to the second as its patience runs out.
constexpr float WideBerth = 17;
constexpr float NarrowBerth = 15;
constexpr float PatienceFrames = 600;

}  // namespace

std::map<std::uint64_t, float> QZPlayer::Bearings() const {
    std::map<std::uint64_t, float> bearings;
    for (const auto* hazard : game->GetCurrentPortion().object.GetAllInChildren<BalloonQZCenter>())
        if (hazard != game->GetCurrentPortion().balloonCenter)
            bearings[hazard->InstanceId()] = SignedAngle({0, -1}, hazard->transform.Position2D() - QZPortion::HubAt);
    return bearings;
}

void QZPlayer::Act() {
    const auto before = Bearings();
    Wait();
    if (!IsOpen()) return;

    const float berth = Lerp(WideBerth, NarrowBerth, float(++framesWaited) / PatienceFrames);
    for (const auto& [id, bearing] : Bearings()) {
        if (!before.contains(id)) return;
        const float speed = DeltaAngle(before.at(id), bearing);
        for (int frame = FirstFrame; frame <= LastFrame; ++frame)
            if (std::abs(DeltaAngle(0, bearing + speed * float(frame))) < berth) return;
    }
    Press(FingerAt);
    Lift();
    Wait(RestFrames);
    framesWaited = 0;
}

}  // namespace Drive
