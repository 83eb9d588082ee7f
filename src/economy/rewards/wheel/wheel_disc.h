#pragma once

#include "engine/render/image/sprite.h"
#include "engine/ui/graphics/graphic.h"
#include "frontend/forward.h"

namespace Gonflo {

class MBTweenColor;
class MBTweenRotation;

/// A wheel of prizes under a pointer. Wedge 0 rests at the top, and the others follow clockwise.
class WheelDisc : public Engine::Graphic {
public:
    static constexpr float Diameter = 940;

    /// In the middle of `root`.
    static WheelDisc& Build(Engine::Object& root, int wedgeCount);

    float WedgeAngle() const { return 360.f / float(wedges.size()); }
    void SetWedge(int index, const Engine::Sprite& icon, std::string_view text);
    /// Counter-clockwise from rest, so `index * WedgeAngle()` brings that wedge under the pointer.
    float Angle() const { return angle; }
    void SetAngle(float degrees);
    /// The pointer gives way to a peg.
    void Flip();
    /// Lights one wedge up, and shades the others.
    void Highlight(int index);
    void ClearHighlight();

    void Draw(Engine::Batch& batch) const override;

private:
    struct Wedge {
        Engine::Ref<Engine::Image> icon;
        Engine::Ref<Engine::Label> text;
    };

    std::vector<Wedge> wedges;
    float angle = 0;
    Engine::Ref<Engine::Object> flipper;
    Engine::Ref<MBTweenRotation> flipperKick;
    Engine::Ref<Engine::Box> shade;
    Engine::Ref<MBTweenColor> shading;
    Engine::Ref<Engine::UiParticles> burst;
};

}  // namespace Gonflo
