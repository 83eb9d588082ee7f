#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/curve.h"
#include "engine/core/object.h"
#include "framework/forward.h"

namespace Engine {
class Material;
class Texture;
struct Clip;
}  // namespace Engine

namespace Quillmere::Internal {

/// One value that its holders share and that is not saved. Keep it in a settings asset, so that it lasts for the run.
template <class T>
class IGlobalValue {
public:
    T value{};

    IGlobalValue() = default;
    explicit IGlobalValue(T value) : value(std::move(value)) {}
    virtual ~IGlobalValue() = default;

    const T& Get() const { return value; }
    virtual void Set(T newValue) { value = std::move(newValue); }
    std::string ToString() const { return fmt::to_string(value); }
};

/// A switch that can drive others.
class GlobalBool : public IGlobalValue<bool> {
public:
    using IGlobalValue::IGlobalValue;

    bool useList = false;
    std::vector<GlobalBool*> list;

    bool UseList() const { return useList; }
    /// With `useList`, also writes the listed switches, but not those that they list in turn.
    void Set(bool newValue) override;
};

/// A text that can be passed wherever a string is wanted. It belongs in a settings asset, not on the fly.
class GlobalString : public IGlobalValue<std::string> {
public:
    GlobalString() = default;
    /// Works, with a warning that such a value is not meant to be made in code.
    explicit GlobalString(std::string text);
    /// Always throws: a plain string is never to be taken for a shared value.
    [[noreturn]] static GlobalString FromString(const std::string& text);

    operator const std::string&() const { return value; }
};

/// Where an object stands relative to its parent.
struct QZLocalPositions {
    Engine::Vec3 localPosition{0};
    Engine::Vec3 localEulerAngles{0};
    Engine::Vec3 localScale{1};

    static QZLocalPositions Of(const Engine::Object& object);
    void SetLocalPositions(Engine::Object& object) const;
};

template <class T>
using GlobalList = IGlobalValue<std::vector<T>>;

using GlobalBoolForABTests = GlobalBool;
using GlobalInt = IGlobalValue<int>;
using GlobalFloat = IGlobalValue<float>;
using GlobalColor = IGlobalValue<Engine::Color>;
using GlobalVec3 = IGlobalValue<Engine::Vec3>;
using GlobalSceneObject = IGlobalValue<Engine::Ref<Engine::Object>>;
using GlobalRenderTarget = IGlobalValue<std::shared_ptr<Engine::Texture>>;
using GlobalCurve = IGlobalValue<Engine::AnimationCurve>;
using GlobalTransformPosRotScale = IGlobalValue<QZLocalPositions>;
using GlobalListInt = GlobalList<int>;
using GlobalListFloat = GlobalList<float>;
using GlobalListString = GlobalList<std::string>;
using GlobalListColor = GlobalList<Engine::Color>;
using GlobalListVec3 = GlobalList<Engine::Vec3>;
using GlobalListSceneObject = GlobalList<Engine::Ref<Engine::Object>>;
using GlobalListMaterial = GlobalList<std::shared_ptr<Engine::Material>>;
using GlobalListTexture = GlobalList<std::shared_ptr<Engine::Texture>>;
using GlobalListMotionClip = GlobalList<Engine::Clip>;
using GlobalListGlobalbool = GlobalList<GlobalBool*>;

}  // namespace Quillmere::Internal
