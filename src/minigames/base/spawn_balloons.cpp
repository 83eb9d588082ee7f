/*
 * Takes balloons from the shared pool and sets each one up from its `BalloonInfo`: shape, value,
 * colour id, skin and gravity. The list version runs the single version for each entry and returns
 * the balloons in the order placed.
 */
#include "minigames/base/spawn_balloons.h"

#include <ranges>

#include "engine/physics/rigidbody_2d.h"
#include "framework/utility/scene/s_util.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/balloon_skin.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/flow/room/main_camera_parent.h"
#include "minigames/base/mini_game_level.h"

using namespace Engine;

namespace Gonflo {

std::vector<Balloon*> SpawnBalloons::SpawnBalloon() const {
    std::vector<Balloon*> placed;
    // Runs backwards, so the first balloon returned belongs to the last entry of `balloonInfos`.
    for (const BalloonInfo& entry : balloonInfos | std::views::reverse) placed.push_back(&SpawnBalloon(entry));
    return placed;
}

Balloon& SpawnBalloons::SpawnBalloon(const BalloonInfo& entry) const {
    Balloon& balloon = QZPoolManager::Instance().SpawnBalloon(entry.position, entry.scale);
    balloon.Flatten(entry.scale, BalloonManager::StartRadius);
    balloon.UpdateVolume(entry.value);
    balloon.colorID = entry.colorId;
    BalloonSkin::Dress(balloon, Random::Shared().Pick(BalloonSkin::Materials()),
                       *MainCameraParent::Instance()->GradientMaterial());
    // Comes after `Dress`, so that the merge colour goes onto the material the skin has just
    // given.
    if (paintsByColorId) balloon.Paint(SUtil::GetCapped(GlobalVariables::Instance().mergeColorList, entry.colorId));
    if (level) level->OnBalloonCreated(balloon);
    balloon.body->SetGravityScale(1);
    return balloon;
}

}  // namespace Gonflo
