/*
 * Flies one pooled coin from a scattered start point to a target on screen. AnimCoin pops the coin
 * up, lets it hover, raises the event that brings up the balance, travels, and runs the landing
 * callback before the coin returns to its pool. The root object carries the position and the
 * pop-up scale, while the child picture carries the swing and the shrinking, so the two tweens
 * never write the same value.
 */
#include "economy/currency/coin_ui.h"

#include "engine/tween/tweens.h"
#include "framework/audio/sound_manager.h"
#include "framework/events/game_events.h"
#include "framework/haptics/haptic_helper.h"
#include "framework/utility/random/qz_random.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* CoinArt = "icons/coin";
constexpr float Size = 96;
constexpr float AppearSecondsPerDraw = 0.005f;
constexpr float AppearOvershoot = 1.5f;
constexpr float HoverSeconds = 0.55f;
/// Coins leave this far apart, until the delay reaches the longest and runs back again.
constexpr float DelayPerIndex = 0.05f;
constexpr float LongestDelay = 0.7f;
constexpr float TravelSeconds = 0.5f;
constexpr float LandedScale = 0.15f;
/// The widest sideways swing, in canvas units.
constexpr float Wobble = 90;

}  // namespace

CoinUI& CoinUI::Build(Object& root) {
    RectOf(root).SetPlace(Place::Center().Size(Size));
    auto& coin = root.Add<CoinUI>();
    coin.spriteCoin = Kit::Icon(root, "Coin", CoinArt, Size);
    // It flies off to the balance within a second, as a passing notice, over whatever lies on its way.
    root.Add<DeclaredOverlap>().overAnything = true;
    return coin;
}

// A flight leaves the picture shrunk to 0.15 and perhaps with a reward's sprite, which the next
// flight from the pool would otherwise start with.
void CoinUI::OnDespawned() {
    Tweens::Kill(transform);
    spriteCoin->SetArt(CoinArt);
    spriteCoin->transform.SetLocalPosition(Vec3(0));
    spriteCoin->transform.SetLocalScale(1);
}

Routine CoinUI::AnimCoin(Flight flight) {
    // The target may be gone by the time the coin leaves.
    Vec2 target = flight.target->LocalToScreen(Vec2(0));
    transform.SetPosition2D(flight.start + Random::Shared().InsideUnitCircle() * flight.scatter);
    DOScale(flight.scaleCoef);
    co_await RealSeconds(HoverSeconds);

    // CoinUiParent shows itself on this event, so the counter is up before the coin sets off.
    Framework::Events().onUpdateCoinTotal.Raise();
    if (flight.rewardSprite) spriteCoin->SetSprite(flight.rewardSprite);
    // The target is read again because it may have moved during the hover; if it is gone, the coin
    // flies to where it was at the start.
    if (flight.target) target = flight.target->LocalToScreen(Vec2(0));
    co_await DOMove(target, flight.index);

    HapticHelper::LightImpact();
    if (flight.onLanded) flight.onLanded();
    SoundManager::PlayFX(SoundFX::SOUND_COIN);
    ReturnToPool();
}

void CoinUI::DOScale(float scaleCoef) {
    const float seconds = float(QZRandom::GetRandom100("COINUI")) * AppearSecondsPerDraw;
    transform.SetLocalScale(0);
    Tweens::Sequence(object)
        .Append(Tweens::Scale(transform, AppearOvershoot * scaleCoef, seconds))
        .Append(Tweens::Scale(transform, scaleCoef, seconds))
        .SurviveKillAll();
}

Routine CoinUI::DOMove(Vec2 target, int index) {
    const Vec2 from = transform.Position2D();
    const float swing = QZRandom::RandomRange(-Wobble, Wobble);
    Transform& picture = spriteCoin->transform;
    const Tween travel = Tweens::Value(object, 0.f, 1.f, TravelSeconds, [=, this, &picture](float progress) {
        transform.SetPosition2D(Lerp(from, target, Eased(Ease::OutQuad, progress)));
        // The swing is zero at both ends and full halfway, so the coin still lands on the target.
        // The shrinking belongs to the second half: at 0.75 of the way the scale is 0.575.
        picture.SetLocalPosition({swing * PingPong(2 * progress, 1), 0, 0});
        picture.SetLocalScale(Lerp(1.f, LandedScale, 2 * progress - 1));
    });
    // Index 10 waits 0.5 seconds, index 14 the full 0.7, and index 20 is on the way back at 0.4.
    travel.SetEase(Ease::Linear).SetDelay(PingPong(float(index) * DelayPerIndex, LongestDelay)).SurviveKillAll();
    co_await Finished(travel);
}

}  // namespace Gonflo
