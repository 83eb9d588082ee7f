#pragma once

#include "engine/core/core.h"
#include "engine/core/json.h"
#include "engine/render/material.h"
#include "engine/tween/ease.h"

namespace Gonflo {

/// A wheel of the pin game. It turns, and may fade, by steps that repeat for as long as it plays.
class TweenRotationQZ : public Engine::Component {
public:
    /// Reads a wheel's "turns" and "fades". Throws `JsonError`.
    static TweenRotationQZ& Build(Engine::Object& root, const Engine::Json& entry);

    bool Fades() const { return !fadeList.empty(); }
    /// What its pins are made of, and so what fades.
    const Engine::MaterialPtr& PinMaterial() const { return material; }

    /// From its first angle and its first steps.
    void Play();
    /// Stands still, and shows what had faded.
    void Halt();

private:
    struct Step {
        /// Degrees to turn by, or the opacity to reach.
        float amount;
        float duration;
        float delay;
        Engine::Ease easing;
    };

    static std::vector<Step> ReadSteps(const Engine::Json* list, std::string_view amountField, float usualAmount);
    void PlayRotationSequence();
    void PlayFadeSequence();

    std::vector<Step> rotationList;
    std::vector<Step> fadeList;
    Engine::MaterialPtr material;
};

}  // namespace Gonflo
