/*
 * Switches the canvas group first and then calls the animation hook, so that a subclass can
 * replace either step alone.
 */
#include "frontend/widgets/ui_element.h"

#include "engine/ui/canvas/canvas_group.h"
#include "framework/utility/scene/s_util.h"

using namespace Engine;

namespace Gonflo {

void UIElement::Show() {
    FadeIn();
    StartAnim();
}

void UIElement::Hide() {
    FadeOut();
    StopAnim();
}

void UIElement::FadeIn() {
    SUtil::EnableCG(*canvasGroup);
}

void UIElement::FadeOut() {
    SUtil::DisableCG(canvasGroup);
}

}  // namespace Gonflo
