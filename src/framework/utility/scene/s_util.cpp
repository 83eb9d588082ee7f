/*
 * Shared helpers that place, scale and fade objects, convert sizes and levels, test the play area
 * and keep counters in the saved preferences. They hold no state of their own; what lasts is in
 * the objects passed in, the preferences and the engine's shared generator. The setters for one
 * axis copy the vector, change one coordinate and write the whole back. The animated calls end up
 * in ScaleBetween or FadeThen, which leave the rest of the change to tween callbacks.
 */
#include "framework/utility/scene/s_util.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/ui_tweens.h"

using namespace Engine;

namespace Gonflo::SUtil {
namespace {

// Each minimum is negative and each maximum positive. The spawn range relies on this, as
// multiplying by SpawnShare then pulls both bounds inwards.
constexpr float XMin = -62.91f;
constexpr float XMax = 116.95f;
constexpr float ZMin = -118.9f;
constexpr float ZMax = 61.07f;
constexpr float SpawnShare = 0.9f;
constexpr int LayerLevel1 = 16;
constexpr int LayerCount = 32;

constexpr const char* ScoreKey = "cumulatedScore";
constexpr const char* PreviousScoreKey = "cumulatedScore_previous";
constexpr const char* TipsCountKey = "TIPS COUNT";

constexpr std::array TipsList{
    "Tips\nTouch and move your finger on the screen to move the ball.",
    "Tips\nYou can eat everything... if it is smaller than you.",
    "Tips\nMore you eat... bigger you are.",
    "Tips\nYou can eat the other players... if you are bigger.",
    "Tips\nEat the other player give a lot of points.",
    "Tips\nIf you are ranked #1 at the end, you win.",
    "Tips\nIf you eat a big player, you earn more points.",
};

using Coordinate = float Vec3::*;

Vec3 With(Vec3 vector, Coordinate coordinate, float value) {
    vector.*coordinate = value;
    return vector;
}

/// `apply` sets the scale, or one axis of it.
Tween ScaleBetween(Transform& transform, void (*apply)(Transform&, float), float from, float to, float duration,
                   float delay, Callback onCompleted) {
    // An older tween would go on writing to the same scale, so it has to end first.
    Tweens::Kill(transform);
    // Applied at once, so that the object has its starting scale during the delay too.
    apply(transform, from);
    const Tween tween = Tweens::Value(transform.object, from, to, duration, [&transform, apply](float scale) {
                            apply(transform, scale);
                        }).SetDelay(delay);
    return onCompleted ? tween.OnComplete(transform.object, std::move(onCompleted)) : tween;
}

void FadeThen(CanvasGroup& group, float alpha, float duration, Callback callback, bool enable) {
    // The callback runs before the group's final state is set, so what it does to alpha, the input
    // flags or the active state is overwritten. The closing Kill also ends a tween that the
    // callback started on the group.
    Tweens::Fade(group, alpha, duration).OnComplete(group, [&group, callback, enable] {
        if (callback) callback();
        if (enable)
            EnableCG(group);
        else
            DisableCG(&group);
        Tweens::Kill(group);
    });
}

// Flushes with every write, unlike SetTipsCount, which leaves its value to a later flush.
void SaveNow(const char* key, int value) {
    Prefs::SetInt(key, value);
    Prefs::Flush();
}

}  // namespace

RectTransform* GetRectTransform(const Component& component) {
    return component.object.Get<RectTransform>();
}

void SetScale(Transform& transform, float scale) {
    transform.SetLocalScale(scale);
}

void SetScale(Transform& transform, float x, float y, float z) {
    transform.SetLocalScale({x, y, z});
}

void SetScaleX(Transform& transform, float x) {
    transform.SetLocalScale(With(transform.LocalScale(), &Vec3::x, x));
}

void SetScaleY(Transform& transform, float y) {
    transform.SetLocalScale(With(transform.LocalScale(), &Vec3::y, y));
}

void SetScaleZ(Transform& transform, float z) {
    transform.SetLocalScale(With(transform.LocalScale(), &Vec3::z, z));
}

void SetGlobalScale(Transform& transform, Vec3 globalScale) {
    transform.SetWorldScale(globalScale);
}

Tween SetAndDoScale(Transform& transform, float from, float to, float duration, float delay, Callback onCompleted) {
    // The parameter type of ScaleBetween picks the SetScale overload that takes a single number.
    return ScaleBetween(transform, SetScale, from, to, duration, delay, std::move(onCompleted));
}

Tween SetAndDoScaleX(Transform& transform, float from, float to, float duration, float delay, Callback onCompleted) {
    return ScaleBetween(transform, SetScaleX, from, to, duration, delay, std::move(onCompleted));
}

Tween SetAndDoScaleY(Transform& transform, float from, float to, float duration, float delay, Callback onCompleted) {
    return ScaleBetween(transform, SetScaleY, from, to, duration, delay, std::move(onCompleted));
}

Tween SetAndDoScaleZ(Transform& transform, float from, float to, float duration, float delay, Callback onCompleted) {
    return ScaleBetween(transform, SetScaleZ, from, to, duration, delay, std::move(onCompleted));
}

void X(Transform& transform, float x) {
    transform.SetPosition(With(transform.Position(), &Vec3::x, x));
}

void Y(Transform& transform, float y) {
    transform.SetPosition(With(transform.Position(), &Vec3::y, y));
}

void Z(Transform& transform, float z) {
    transform.SetPosition(With(transform.Position(), &Vec3::z, z));
}

void LocalX(Transform& transform, float x) {
    transform.SetLocalPosition(With(transform.LocalPosition(), &Vec3::x, x));
}

void LocalY(Transform& transform, float y) {
    transform.SetLocalPosition(With(transform.LocalPosition(), &Vec3::y, y));
}

void LocalZ(Transform& transform, float z) {
    transform.SetLocalPosition(With(transform.LocalPosition(), &Vec3::z, z));
}

float Disance(const Transform& from, const Transform& to) {
    return glm::distance(from.Position(), to.Position());
}

bool IsPlaying() {
    return World::Exists();
}

void DestroyIfInPlayMode(Object& object) {
    object.Destroy();
}

void EnableCG(CanvasGroup& group, float alpha, bool interactable, bool blocksRaycasts) {
    group.alpha = alpha;
    group.interactable = interactable;
    group.blocksRaycasts = blocksRaycasts;
    group.object.SetActive(true);
}

void DisableCG(CanvasGroup* group) {
    if (!group) return;
    group->alpha = 0;
    group->interactable = group->blocksRaycasts = false;
    group->object.SetActive(false);
}

// With a null group nothing happens, and the callback is not called either. Before the fade only
// alpha changes; the input flags and the active state wait for its end.
void EnableCGWithAnim(CanvasGroup* group, float duration, Callback callback, float alpha) {
    if (!group) return;
    group->alpha = 0;
    FadeThen(*group, alpha, duration, std::move(callback), true);
}

void DisableCGWithAnim(CanvasGroup& group, float duration, Callback callback, float alpha) {
    FadeThen(group, alpha, duration, std::move(callback), false);
}

// Takes the same share of the second range as `value` has of the first: 5 in 0 to 10 becomes 150
// in 100 to 200. `from1` and `to1` must differ, as their difference is the divisor.
float Remap(float value, float from1, float to1, float from2, float to2) {
    return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}

// With a `max` of 5, 7 gives 5 and -7 gives -5. `max` must not be negative, or the bounds cross
// and every number gives `max`.
float Born(float value, float max) {
    return std::min(std::max(value, -max), max);
}

Vec3 Born(Vec3 value, float max) {
    return {Born(value.x, max), Born(value.y, max), Born(value.z, max)};
}

// The bounds are excluded, so without the test for a == b equal numbers would fail with an epsilon
// of 0.
bool IsEqual(float a, float b, float epsilon) {
    // Not by the difference, which rounds so that 1 and 1.05 lie within 0.05.
    return a == b || (b > a - epsilon && b < a + epsilon);
}

// Removes the space character alone; tabs and line breaks stay.
std::string NoSpace(std::string text) {
    std::erase(text, ' ');
    return text;
}

// A size of 1.25 gives 25, and a size below 1 gives a negative score.
int GetScoreToDisplay(float realSize) {
    return RoundToInt(realSize * 100 - 100);
}

// Draws whole tenths: limits of 0.5 and 1.5 become 5 and 15, which gives 0.5 to 1.4. Further
// decimals of the limits are cut off, so a `min` of 0.25 can give 0.2.
float GetRandom(float min, float max) {
    return float(Random::Shared().Range(TruncateToInt(min * 10), TruncateToInt(max * 10))) * 0.1f;
}

// Levels 2 to 5 give 1 to 2.5 in steps of 0.5; a level outside counts as the nearer end.
float GetCamFactor(int level) {
    return float(Clamp(level, 2, 5)) / 2;
}

std::uint32_t GetLayerMask(int fromLevel, int toLevel) {
    std::uint32_t mask = 0;
    // Level 1 is bit 16, so levels 1 to 3 give 0x70000. Wrapping keeps the shift below 32: level
    // 17 gets bit 0. The mask is empty when `fromLevel` is the greater.
    for (int level = fromLevel; level <= toLevel; ++level) mask |= 1u << Wrap(level + LayerLevel1 - 1, LayerCount);
    return mask;
}

char GetLetter(bool withSpecial) {
    const std::string_view letters =
        withSpecial ? "$%#@!*^&" : "abcdefghijklmnopqrstuvwxyz1234567890?ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return letters[Random::Fresh().Range(0, int(letters.size()) - 1)];
}

bool HasBottomSafeArea() {
    return Screen::SafeArea().max.y < float(Screen::Height());
}

// A position exactly on a border is still inside.
bool IsOut(Vec3 position) {
    return position.x < XMin || position.x > XMax || position.z < ZMin || position.z > ZMax;
}

bool IsOut(const Transform& transform) {
    return IsOut(transform.Position());
}

Vec3 GetRandomPositionInWorld(const Transform& transform) {
    Random& random = Random::Shared();
    // About -56.6 to 105.3 for x and -107 to 55 for z, which keeps a margin to the borders that
    // IsOut tests. x is drawn before z, so swapping them changes what a seed yields.
    return Vec3{random.Range(SpawnShare * XMin, SpawnShare * XMax), transform.Position().y,
                random.Range(SpawnShare * ZMin, SpawnShare * ZMax)};
}

bool IsVisibleFrom(const Renderer& renderer, const Camera& camera) {
    return camera.Sees(renderer.WorldBounds());
}

int CumulatedScore() {
    return Prefs::GetInt(ScoreKey);
}

void SetCumulatedScore(int score) {
    SaveNow(ScoreKey, score);
}

int CumulatedScorePrevious() {
    return Prefs::GetInt(PreviousScoreKey);
}

void SetCumulatedScorePrevious(int score) {
    SaveNow(PreviousScoreKey, score);
}

int TipsCount() {
    return Prefs::GetInt(TipsCountKey);
}

void SetTipsCount(int count) {
    Prefs::SetInt(TipsCountKey, count);
}

std::string Tips() {
    const int count = TipsCount();
    // The stored count goes on rising instead of wrapping, and saturates so that it cannot
    // overflow. The old count picks the tip: with 7 tips, a count of 9 gives index 2 and stores
    // 10.
    SetTipsCount(SaturatingAdd(count, 1));
    return TipsList[Wrap(count, int(TipsList.size()))];
}

}  // namespace Gonflo::SUtil
