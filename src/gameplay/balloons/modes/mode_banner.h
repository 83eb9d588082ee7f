#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/ui/canvas/place.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Gonflo {

struct InGameMode;

/// Names the mode that is running, says how to play it and what is left of it. It never stops the finger. It stands
/// under the room where the screen leaves room for it there, with the hint on its plate where the room left is too low
/// for the hint over it, and else on the room's floor, where it gives way while a number that the room shows, or an
/// enemy, comes under it.
class ModeBanner : public Engine::Component {
public:
    enum class Look { Classic, Reworked };

    /// It starts hidden.
    static ModeBanner& Build(Engine::Object& root, Look look);

    void Show(const InGameMode& mode);
    void Hide() { object.SetActive(false); }
    void SetInfo(std::string_view info);
    /// The top of the banner and its hint, in screen pixels.
    float ScreenTop() const;

private:
    void LateUpdate() override;
    /// The hint on the plate, in the title's place, or over it.
    void SetCompact(bool compact);

    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::CanvasGroup> group;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> titleTxt;
    Engine::Ref<Engine::Label> infoTxt;
    Engine::Ref<Engine::Label> tutoTxt;
    Engine::Place hintOver;
    bool isCompact = false;
};

}  // namespace Gonflo
