#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "framework/tweens/mb_tween_base.h"

// Tweens of how things are drawn. None of them overshoots.

namespace Engine {
class Graphic;
class Material;
class Renderer;
}  // namespace Engine

namespace Gonflo {

/// Colours the target's UI graphic and its mesh's shared materials, and so everything else drawn with those.
class MBTweenColor : public MBTweenBase {
public:
    Engine::Color startColor;
    Engine::Color endColor;
    Engine::Ref<Engine::Object> target = object;

private:
    void Awake() override;
    void UpdateTweenWithFactor(float factor) override;

    Engine::Ref<Engine::Graphic> uiGraphicElement;
    std::vector<std::shared_ptr<Engine::Material>> materials;
};

class MBTweenMaterialColor : public MBTweenBase {
public:
    std::vector<std::shared_ptr<Engine::Material>> materials;
    std::string colorShaderName = "_Color";
    Engine::Color startColor;
    Engine::Color endColor;

private:
    void UpdateTweenWithFactor(float factor) override;
};

/// Base of the tweens that override one property on some renderers and leave their materials alone.
class MBTweenShader : public MBTweenBase {
public:
    std::vector<Engine::Ref<Engine::Renderer>> renderers;
    std::string propertyName;

protected:
    MBTweenShader() = default;
};

class MBTweenShaderColor : public MBTweenShader {
public:
    Engine::Color startColor;
    Engine::Color endColor;

private:
    void UpdateTweenWithFactor(float factor) override;
};

class MBTweenShaderFloat : public MBTweenShader {
public:
    float startParam = 0;
    float endParam = 0;

private:
    void UpdateTweenWithFactor(float factor) override;
};

/// The field of view of the target's camera.
class MBTweenFOV : public MBTweenBase {
public:
    float startFOV = 0;
    float endFOV = 0;
    Engine::Ref<Engine::Object> target = object;

    /// Runs the target's own tween, added if need be, from the present angle.
    static MBTweenFOV& ChangeFOVTo(Engine::Object& target, float fov, float duration);

private:
    void UpdateTweenWithFactor(float factor) override;
};

}  // namespace Gonflo
