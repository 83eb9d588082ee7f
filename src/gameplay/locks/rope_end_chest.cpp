/*
 * Carries the payment of a chest across levels through Prefs. Start works out the full price, then
 * resumes from the stored remainder; Update runs the count and the gauge; a win stores what is
 * left. Once the count is at 0, BreakRope opens the chest and leads on to the level's success.
 * `opened` and `claimed` both make SaveValue store 0, which the next chest reads as a fresh start.
 */
#include "gameplay/locks/rope_end_chest.h"

#include "engine/storage/prefs.h"
#include "engine/text/world_text.h"
#include "engine/tween/tweens.h"
#include "framework/events/game_events.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/obstacles/box.h"
#include "gameplay/obstacles/collectible_star.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int PriceFactor = 8;
constexpr int FirstLevelDrain = 2;
constexpr int Drain = 30;
constexpr float LidAngle = 120;
constexpr float SuccessDelay = 1.5f;
constexpr float NumbersFadeSeconds = 0.3f;

void Succeed() {
    if (GameManager* game = GameManager::Instance()) game->OnSuccess();
}

}  // namespace

void RopeEndChest::Awake() {
    RopeBase::Awake();
    Framework::Events().levelCompletedEvent.Listen(*this, &RopeEndChest::OnLevelCompleted);
}

void RopeEndChest::SetForcedValueAndSpeed(int forcedValue, int speed) {
    savedValue = value = forcedValue;
    nextValue = float(value);
    // Makes Start skip the price factor and its own choice of drain, but a smaller stored
    // remainder still lowers `value`.
    isValueForced = true;
    decreaseSpeed = speed;
}

void RopeEndChest::Start() {
    if (!isValueForced) {
        value = TruncateToInt(double(value) * PriceFactor);
        decreaseSpeed = CurrentLevel::Get() == 1 ? FirstLevelDrain : Drain;
    }
    savedValue = value;
    // A price of 250 * 8 = 2000 with 1200 stored goes on from 1200. The min caps a remainder left
    // by a dearer chest at the new price.
    value = std::min(GetSavedValue(), savedValue);
    nextValue = float(value);
    SaveValue();

    if (collectibleStar && ABTestHandlerSO::Instance().NEW_CHEST_POPUP) collectibleStar->HideRewards();
    UpdateGauge();
    StartShortly();
}

int RopeEndChest::GetSavedValue() const {
    const int remainder = Prefs::GetInt(RemainderKey);
    return remainder > 0 ? remainder : savedValue;
}

// With 0 to pay and a count of 40, the min gives 0 and the max makes it 1; an overpaid -5 also
// becomes 1.
void RopeEndChest::SaveValue() const {
    // The count lags behind what was paid. A chest that is paid but still shut keeps 1, as 0 would mean a fresh one.
    Prefs::SetInt(RemainderKey, opened || claimed ? 0 : std::max(std::min(value, GetCurrentValue()), 1));
}

void RopeEndChest::OnLevelCompleted(int, bool win, int) {
    // A lost level stores nothing here, so the remainder stays as it was last saved.
    if (win) SaveValue();
}

void RopeEndChest::ChestOpened() {
    nextValue = 0;
    SaveClaimed();
}

void RopeEndChest::SaveClaimed() {
    claimed = true;
    SaveValue();
}

void RopeEndChest::Update() {
    if (!active) return;
    TickDown(CountSpeed * RoomZoom());
    UpdateGauge();
}

void RopeEndChest::UpdateGauge() {
    // Runs backwards from the full price: 500 left of 2000 gives 0.75. It follows `value`, so the
    // gauge is ahead of the number.
    if (gaugeParent) gaugeParent->transform.SetLocalScale({1, InverseLerp(float(savedValue), 0, float(value)), 1});
}

void RopeEndChest::BreakRope() {
    // While the count is above 0, the `||` stops before the exchange, so an early call does not
    // mark the chest as opened.
    if (nextValue > 0 || std::exchange(opened, true)) return;
    active = false;
    for (Object* part : {text ? &text->object : nullptr, wall.Get(), gaugeParent.Get()})
        if (part) part->SetActive(false);
    for (Box* box : boxes) box->Scatter(boxTweenDuration, boxDelay);
    if (topChest3D)
        Tweens::LocalRotate(topChest3D->transform, {LidAngle, 0, 0}, 1, Tweens::Turn::Whole).SetEase(Ease::InOutBounce);
    if (GameManager* game = GameManager::Instance()) game->StopCamera();
    // The shelf is gone and the balloons float off past the top bar; what they were worth is paid.
    if (const BalloonManager* balloons = BalloonManager::Instance())
        for (Balloon* balloon : balloons->GetBalloons()) balloon->FadeTextOut(NumbersFadeSeconds);

    const bool coinsAreFlying = collectibleStar && collectibleStar->Collect(Succeed);
    Prefs::Increment(OpenedCountKey);
    if (GameManager* game = GameManager::Instance()) game->OnEndChestOpened();
    // Success is asked for in one way only: through the callback given to Collect or, when no
    // coins fly, after 1.5 seconds.
    if (!coinsAreFlying) StartRoutine(SucceedShortly());
}

Routine RopeEndChest::SucceedShortly() {
    co_await Seconds(SuccessDelay);
    Succeed();
}

}  // namespace Gonflo
