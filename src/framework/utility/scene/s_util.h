#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Engine {
class Camera;
class CanvasGroup;
class RectTransform;
class Renderer;
}  // namespace Engine

/// Small operations that many features share.
namespace Gonflo::SUtil {

using Callback = std::function<void()>;

// Transforms.

/// Null for a component that is not on a UI object.
Engine::RectTransform* GetRectTransform(const Engine::Component& component);
void SetScale(Engine::Transform& transform, float scale);
void SetScale(Engine::Transform& transform, float x, float y, float z);
void SetScaleX(Engine::Transform& transform, float x);
void SetScaleY(Engine::Transform& transform, float y);
void SetScaleZ(Engine::Transform& transform, float z);
void SetGlobalScale(Engine::Transform& transform, Engine::Vec3 globalScale);

/// Kills the transform's tweens, sets its scale to `from` and tweens it to `to`. The transform's object owns
/// `onCompleted`; for another owner, use `OnComplete` on the result.
Engine::Tween SetAndDoScale(Engine::Transform& transform, float from, float to, float duration, float delay = 0,
                            Callback onCompleted = {});
Engine::Tween SetAndDoScaleX(Engine::Transform& transform, float from, float to, float duration, float delay = 0,
                             Callback onCompleted = {});
Engine::Tween SetAndDoScaleY(Engine::Transform& transform, float from, float to, float duration, float delay = 0,
                             Callback onCompleted = {});
Engine::Tween SetAndDoScaleZ(Engine::Transform& transform, float from, float to, float duration, float delay = 0,
                             Callback onCompleted = {});

/// Set one coordinate of the world position, or of the local one.
void X(Engine::Transform& transform, float x);
void Y(Engine::Transform& transform, float y);
void Z(Engine::Transform& transform, float z);
void LocalX(Engine::Transform& transform, float x);
void LocalY(Engine::Transform& transform, float y);
void LocalZ(Engine::Transform& transform, float z);
float Disance(const Engine::Transform& from, const Engine::Transform& to);

void EnableAll(const auto& objects) {
    for (Engine::Object* object : objects) object->SetActive(true);
}
void DisableAll(const auto& objects) {
    for (Engine::Object* object : objects) object->SetActive(false);
}
bool IsPlaying();
void DestroyIfInPlayMode(Engine::Object& object);

// Canvas groups. Enabling and disabling also activate and deactivate the object.

void EnableCG(Engine::CanvasGroup& group, float alpha = 1, bool interactable = true, bool blocksRaycasts = true);
void DisableCG(Engine::CanvasGroup* group);
/// Fades from 0 to `alpha`, calls back, and only then enables the group.
void EnableCGWithAnim(Engine::CanvasGroup* group, float duration, Callback callback = {}, float alpha = 1);
/// Fades to `alpha`, calls back, and then disables the group.
void DisableCGWithAnim(Engine::CanvasGroup& group, float duration, Callback callback = {}, float alpha = 1);

// Lists and values.

/// Indices wrap around. This and `GetCapped` throw for an empty list or a negative index.
template <class List>
decltype(auto) Get(List& list, int index) {
    if (std::empty(list) || index < 0) throw std::out_of_range("The list has no such item");
    return std::begin(list)[index % std::ssize(list)];
}
/// Indices past the end give the last item.
template <class List>
decltype(auto) GetCapped(List& list, int index) {
    return Get(list, std::min(index, int(std::size(list)) - 1));
}

/// Not clamped.
float Remap(float value, float from1, float to1, float from2, float to2);
/// Clamps to [-max, max].
float Born(float value, float max);
Engine::Vec3 Born(Engine::Vec3 value, float max);
bool IsEqual(float a, float b, float epsilon);
std::string NoSpace(std::string text);
/// The growth over a size of 1, in percent.
int GetScoreToDisplay(float realSize);
/// A multiple of 0.1, below `max`.
float GetRandom(float min, float max);
float GetCamFactor(int level);
/// The layers of the levels from one to the other, both included.
std::uint32_t GetLayerMask(int fromLevel, int toLevel);
char GetLetter(bool withSpecial);

// The screen, the play area and saved counters.

/// True on a screen with a notch, which is told by the inset at its top.
bool HasBottomSafeArea();
constexpr bool IsIphoneX() {
    return false;
}
/// Outside the play area, seen from above.
bool IsOut(Engine::Vec3 position);
bool IsOut(const Engine::Transform& transform);
/// At the transform's height.
Engine::Vec3 GetRandomPositionInWorld(const Engine::Transform& transform);
bool IsVisibleFrom(const Engine::Renderer& renderer, const Engine::Camera& camera);

/// Setting either score flushes the preferences.
int CumulatedScore();
void SetCumulatedScore(int score);
int CumulatedScorePrevious();
void SetCumulatedScorePrevious(int score);
int TipsCount();
void SetTipsCount(int count);
/// The next tip; they go round across launches.
std::string Tips();

}  // namespace Gonflo::SUtil
