#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "frontend/forward.h"

namespace Gonflo {

class UIButtonClaimWheel;

/// Half a wheel of multipliers under a swinging arrow, with a button for the level's coins times the one under the
/// arrow and a button for the plain amount. It pays nothing: wire the buttons, and ask `OnClick`.
class UIClaimWheel : public Engine::Component {
public:
    struct Slice {
        /// Its width, as a weight among the others'.
        float ratio;
        int multiplier;
    };
    struct Pie {
        /// From left to right. Never empty.
        std::vector<Slice> slices;
        /// Used in turn.
        std::vector<Engine::Color> colors;
        /// Around each multiplier.
        std::string prefix = "x";
        std::string suffix;
    };

    Engine::Ref<UIButtonClaimWheel> buttonClaimXX;
    Engine::Ref<UIButtonClaimWheel> buttonClaimX1;
    /// Optional parts of the panel around it, which make way for the wheel.
    Engine::Ref<Engine::RectTransform> bgToMove;
    Engine::Ref<Engine::RectTransform> txtNumberToMove;
    Engine::Ref<Engine::RectTransform> txtCollectedToMove;

    /// Around the middle of `root`, about 820 by 800.
    static UIClaimWheel& Build(Engine::Object& root, Pie pie);

    /// Stops the arrow, and gives the multiplier under it.
    int OnClick();
    /// The index of the slice under an arrow that points left at 180 degrees and right at 0.
    int GetBonusCoef(float angle) const;
    void StopAllButtons(bool stopArrow);

private:
    void OnEnable() override;
    void OnDisable() override;
    void BuildPie(Engine::Object& pieParent);
    void PointArrow(float angle);
    int Multiplier() const { return pie.slices[GetBonusCoef(arrowAngle)].multiplier; }
    std::string TextOf(int multiplier) const;
    void SetButtonsInteractable(bool interactable);
    void MovePanel(bool aside);

    Pie pie;
    /// Where each slice ends, in degrees from the left.
    std::vector<float> angles;
    Engine::Ref<Engine::Object> arrow;
    float arrowAngle = 180;
    int coinEarnTotal = 0;
};

}  // namespace Gonflo
