/*
 * Supplies the effects that GenericBoosterConfig::Use fires after it has taken and logged the
 * stock. Each one counts its use on the GameManager, which must exist by then, and sets inUse.
 * Freeze keeps that flag until End and steel until outside code clears it, while shrink clears its
 * own on a timer.
 */
#include "economy/boosters/boosters.h"

#include "framework/audio/sound_manager.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/flow/manager/game_manager.h"
#include "theme/materials.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float ShrinkFactor = 0.5f;
constexpr float ShrinkEffectSeconds = 2;
constexpr float ShrinkInUseSeconds = 3;

}  // namespace

void FreezeBoosterConfig::DoUseEffect() {
    GameManager& game = *GameManager::Instance();
    ++game.boosterFreezeNumberOfUse;
    game.FreezeEnemies();
    inUse = true;
}

void FreezeBoosterConfig::End() {
    inUse = false;
    // The flag outlives the scene, so it is cleared even when there is no game left to unfreeze.
    if (GameManager* game = GameManager::Instance()) game->UnFreezeEnemies();
}

SteelBoosterConfig::SteelBoosterConfig()
    : GenericBoosterConfig("STEEL", TransactionItem::booster_steel), balloonMat(Theme::Materials::Metal()) {}

void SteelBoosterConfig::DoUseEffect() {
    ++GameManager::Instance()->boosterSteelNumberOfUse;
    SoundManager::PlayFX(SoundFX::SOUND_METAL_BAR);
    inUse = true;
}

bool ShrinkBoosterConfig::CanUse() {
    const BalloonManager* balloons = BalloonManager::Instance();
    return GenericBoosterConfig::CanUse() && balloons && balloons->BallsCount() > 1;
}

void ShrinkBoosterConfig::DoUseEffect() {
    ++GameManager::Instance()->boosterShrinkNumberOfUse;
    SoundManager::PlayFX(SoundFX::SOUND_SHRINK);
    for (Balloon* balloon : BalloonManager::Instance()->GetBalloons()) {
        balloon->ScaleDown(ShrinkFactor);
        PooledComponent& effect = QZPoolManager::Instance().SpawnShrink(balloon->transform);
        CallAfter(
            effect, ShrinkEffectSeconds, [&effect] { effect.ReturnToPool(); }, TimeBase::Unscaled);
    }
    inUse = true;
    // The booster stays in use for 3 seconds, one longer than its pooled effects are out. Unscaled
    // time keeps both timers running while the game's time is slowed or stopped.
    CallAfter(
        *this, ShrinkInUseSeconds, [this] { inUse = false; }, TimeBase::Unscaled);
}

}  // namespace Gonflo
