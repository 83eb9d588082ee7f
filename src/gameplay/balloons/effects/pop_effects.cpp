/*
 * Gives a popped balloon its look and its place in the statistics. `ColorAt` finds the colour that
 * `Flash` and `Splatter` can then be given, and `CountPop` does the counting. The functions keep
 * no state of their own.
 */
#include "gameplay/balloons/effects/pop_effects.h"

#include "engine/render/material.h"
#include "engine/tween/tweens.h"
#include "frontend/widgets/scenes/fade_manager.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/flow/manager/game_manager.h"
#include "startup/telemetry/game_global_stats.h"
#include "startup/telemetry/game_stats.h"

using namespace Engine;

namespace Gonflo::PopEffects {
namespace {

constexpr float FlashPaleness = 0.5f;
constexpr float FlashAlpha = 0.75f;
constexpr float FlashSeconds = 0.25f;
constexpr float SpreadFrom = 0.25f;
constexpr float SpreadSeconds = 0.15f;

}  // namespace

Color ColorAt(const Material& material, float y) {
    if (!material.HasProperty(Property::OverTopColor)) return material.GetColor();
    // With the lines at -5 and 5, a height of 0 gives 0.5, an even mix of the two outermost
    // colours. The two inner bands play no part.
    const float height = InverseLerp(material.GetFloat(Property::BottomLine), material.GetFloat(Property::TopLine), y);
    return Lerp(material.GetColor(Property::BelowBottomColor), material.GetColor(Property::OverTopColor), height);
}

void Flash(Color color) {
    // Takes half off the saturation and adds half to the brightness, while the hue stays.
    const Color pale = color.ShiftedHsv(0, -FlashPaleness, FlashPaleness);
    if (FadeManager* fade = FadeManager::Instance())
        fade->DOFlash(pale.WithAlpha(FlashAlpha), FlashSeconds, {}, Ease::InQuad);
}

void Splatter(Vec2 position, float scale, Color color, int orderInLayer) {
    const Vec3 onBackdrop(position, QZPoolManager::SplatDepth);
    Transform& splat = QZPoolManager::Instance().SpawnSplat(onBackdrop, scale, color, false, orderInLayer).transform;
    // The spawn sets the final scale, so it has to come first. `From` turns the tween round: it
    // starts at a quarter of that scale and grows back to it.
    Tweens::Scale(splat, splat.LocalScale() * SpreadFrom, SpreadSeconds).From();
}

void CountPop() {
    // Only the level's count needs a manager; the other two go up without one.
    if (GameManager* game = GameManager::Instance()) ++game->numberOfExplodeBalloons;
    GameStats::ExplodeBalloon();
    GameGlobalStats::OnBalloonExploided();
}

}  // namespace Gonflo::PopEffects
