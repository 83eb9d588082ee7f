/*
 * Runs a lock from payment to collapse. A payment lowers `value` at once, while `nextValue`, the
 * count on show, follows frame by frame in Update; when it reaches 0 in a level still open,
 * BreakRope runs. `active` picks what Update does: count while it is on, watch for fallen debris
 * while it is off. Awake turns it on, a loss or the break turns it off, and a revive turns it on
 * again unless the lock has broken.
 */
#include "gameplay/locks/rope_base.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/text/world_text.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_fx.h"
#include "framework/audio/sound_manager.h"
#include "framework/events/game_events.h"
#include "framework/haptics/haptic_helper.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/locks/lock_in_game.h"
#include "gameplay/locks/ropes/rope_part.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/telemetry/game_global_stats.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float PieceMass = 0.25f;
/// Keeps the loose ends from whipping themselves into a tangle.
constexpr float PieceDamping = 5;
/// The pieces of a broken rope rise with the balloons for this long, and then drop.
constexpr float DriftSeconds = 2;
// Negative because gravity lifts things here: at scale 1 the pieces rise, at -5 they fall.
constexpr float FallGravityScale = -5;
constexpr float GoneBelow = -20;

void TweenGravity(Rigidbody2D& body, float end) {
    Tweens::Value(body, body.GravityScale(), end, 1, [&body](float scale) { body.SetGravityScale(scale); });
}

}  // namespace

void RopeBase::Awake() {
    active = true;
    for (RopePart* part : object.GetAllInChildren<RopePart>()) ropeParts.emplace_back(part);
    if (!lockInGame) lockInGame = object.GetInChildren<LockInGame>();
    // The answer reaches locks in other rooms too, so one whose room is not activated must ignore
    // it, or it would start to count early.
    Framework::Events().onClickedReviveButtonAtGameOver.Listen(*this, [this](bool success) {
        const Level* room = object.GetInParents<Level>();
        if (!room || room->activated) OnRevive(success);
    });
}

void RopeBase::Init(int newValue) {
    if (newValue >= 0 && !forceValue) value = newValue;
    DOStart();
}

void RopeBase::DOStart() {
    nextValue = float(value);
    ShowCount(value);
    opened = false;

    const GameManager* game = GameManager::Instance();
    const Level* room = object.GetInParents<Level>();
    if (!isMainRope || !game || !room || room != game->GetFirstLevel()) return;
    if (CanvasMove* moves = CanvasMove::Instance()) moves->UpdateGoalText(value);
}

void RopeBase::StartShortly(std::function<void()> then) {
    ShowCount(value);
    // `value` is read when the delay ends, so an Init in between is kept. Unscaled time lets the
    // lock start even while game time stands still.
    const auto start = [this, then = std::move(then)] {
        DOStart();
        if (then) then();
    };
    CallAfter(*this, StartDelay, start, TimeBase::Unscaled);
}

// Only `value` drops here; Update brings the count after it. OnLockDecrementStart runs for each
// payment, even while the count is still running, but OnLockDecrementEnd only when the count
// lands.
void RopeBase::UpdateValue(int newValue) {
    OnLockDecrementStart();
    isDecrementing = true;
    value = SaturatingAdd(value, -newValue);
    const auto& tuning = ABTestHandlerSO::Instance();
    if (tuning.NO_ROPE_HAPTICS()) HapticHelper::LightImpact();
    if (tuning.NO_ROPE_SOUNDS()) SoundManager::PlayFX(SoundFX::SOUND_TAC);
}

void RopeBase::PayAtOnce(int amount) {
    // With 10 to pay, 7 is refused and 12 leaves 0, not -2. `isDecrementing` refuses a second
    // payment while the first is counted down.
    if (amount < value || isDecrementing || opened) return;
    OnLockDecrementStart();
    isDecrementing = true;
    value = 0;
}

int RopeBase::GetCurrentValue() const {
    return TruncateToInt(nextValue);
}

void RopeBase::Update() {
    if (!active) return HideOnceFallen();
    if (RunCount(CountSpeed * RoomZoom())) {
        // With NO_ROPE_SOUNDS on, the tick sounds at the payment and again when the count meets
        // `value`; with it off, in each frame that moves the count.
        const bool landed = nextValue <= float(value);
        if (landed || !ABTestHandlerSO::Instance().NO_ROPE_SOUNDS()) SoundManager::PlayFX(SoundFX::SOUND_TAC);
        if (nextValue <= 0 && IsLevelOpen()) BreakRope();
    }
    EndDecrementOnceLanded();
}

void RopeBase::TickDown(float speed) {
    if (RunCount(speed)) {
        SoundManager::PlayFX(SoundFX::SOUND_TAC);
        if (nextValue <= 0 && IsLevelOpen()) BreakRope();
    }
    EndDecrementOnceLanded();
}

bool RopeBase::RunCount(float speed) {
    if (nextValue <= float(value)) return false;
    // At zoom 1 and 60 frames a second the count drops by 20 / 60 = 0.33 a frame, so going from 13
    // to 10 takes about nine frames. The max stops it at `value`.
    nextValue = std::max(nextValue - speed * Time::Delta(), float(value));
    // GetCurrentValue truncates, so 0.9 would show as 0 while the lock still held. The jump makes
    // the break come together with the 0.
    if (nextValue < 1) nextValue = 0;
    if (text) text->SetTextColor(nextValue > float(value) ? decreaseTextColor : normalTextColor);
    ShowCount(GetCurrentValue());
    return true;
}

void RopeBase::EndDecrementOnceLanded() {
    if (nextValue <= float(value) && std::exchange(isDecrementing, false)) OnLockDecrementEnd();
}

void RopeBase::ShowCount(int count) {
    if (text) text->SetText(std::to_string(std::max(count, 0)));
}

void RopeBase::CheckGameOver() {
    GameManager* game = GameManager::Instance();
    // Tests `value`, not the count, so a lock that is paid but still counting down does not lose
    // the level.
    if (!game || GlobalVariables::Instance().IsSurvivalMode() || !active || !IsLevelOpen() || value <= 0) return;
    active = false;
    game->OnGameOver(GameManager::NoMoreMove);
}

void RopeBase::OnRevive(bool success) {
    if (success && !opened) active = true;
}

void RopeBase::BreakRope() {
    if (std::exchange(opened, true)) return;
    active = false;
    // Debris meets nothing, or it would hold the balloons back.
    for (Collider2D* collider : object.GetAllInChildren<Collider2D>()) collider->SetEnabled(false);
    if (lockInGame) lockInGame->DestroyParts();
    HapticHelper::HeavyImpact();
    for (Joint2D* joint : joints)
        if (joint) joint->SetEnabled(false);
    StartRoutine(DropPieces());

    if (BalloonManager* balloons = BalloonManager::Instance()) balloons->KillLevel();
    if (GameManager* game = GameManager::Instance()) game->OnTransitionStep();
    GameGlobalStats::OnLockBroke();
}

Routine RopeBase::DropPieces() {
    for (Rigidbody2D* body : object.GetAllInChildren<Rigidbody2D>()) {
        rigidbodies2D.emplace_back(body);
        body->SetMass(PieceMass);
        body->SetLinearDamping(PieceDamping);
        TweenGravity(*body, 1);
    }
    co_await RealSeconds(DriftSeconds);
    for (Rigidbody2D* body : rigidbodies2D) {
        if (!body) continue;
        // Gravity moves only dynamic bodies, so pieces held in place until now join the fall.
        body->SetType(BodyType::Dynamic);
        TweenGravity(*body, FallGravityScale);
    }
}

void RopeBase::HideOnceFallen() {
    const auto isGone = [](const Rigidbody2D* body) { return body && body->Position().y < GoneBelow; };
    // The list is empty until the lock breaks, so one that is merely inactive is not hidden. The
    // first and last pieces stand for the whole rope.
    if (!rigidbodies2D.empty() && isGone(rigidbodies2D.front()) && isGone(rigidbodies2D.back()))
        object.SetActive(false);
}

void RopeBase::PlaySuccessSound() {
    const auto play = [] { SoundManager::PlayFX(SoundFX::PUZZLE_Success_Guitar_2_Three_Note_Dry_stereo); };
    CallAfter(*this, Random::Shared().Range(0.05f, 0.07f), play, TimeBase::Unscaled);
}

void RopeBase::UpdateMaterial(bool gold) {
    const LockMaterial& material = gold ? LockMaterial::Gold : LockMaterial::Grey;
    for (RopePart* part : ropeParts) part->UpdateMaterial(material);
    if (lockInGame) lockInGame->UpdateMaterial(material);
}

void RopeBase::RoomOutline(std::vector<Vec2>& outline) const {
    outline.clear();
    // Left to right along the top, then bottom right and bottom left, so the outline goes round
    // once without crossing itself.
    for (const Object* point : ropePoints) outline.push_back(point->transform.Position2D());
    for (const Object* corner : {levelBottomRight.Get(), levelBottomLeft.Get()})
        if (corner) outline.push_back(corner->transform.Position2D());
}

float RopeBase::RoomZoom() {
    const GameManager* game = GameManager::Instance();
    return game ? game->GetCurrentLevelZoom() : 1;
}

bool RopeBase::IsLevelOpen() {
    const GameManager* game = GameManager::Instance();
    return !game || !(game->isGameOver || game->isSuccess);
}

bool RopeBase::IsOutOfMoves() {
    // Without a CanvasMove there is no limit, so moves never run out.
    const CanvasMove* moves = CanvasMove::Instance();
    return moves && moves->NumberOfMove() <= 0;
}

bool RopeBase::IsBalloonInflating() {
    const BalloonManager* balloons = BalloonManager::Instance();
    return balloons && balloons->IsBalloonInflating();
}

}  // namespace Gonflo
