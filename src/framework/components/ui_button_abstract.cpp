/*
 * Shows a button at once and fades it out, refusing input from the start of the fade.
 */
#include "framework/components/ui_button_abstract.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float HideSeconds = 0.3f;

}  // namespace

void UIButtonAbstract::Show() {
    CanvasGroup& group = GetCanvasGroup();
    // A fade left running from Hide would keep lowering alpha and end by deactivating the button
    // just shown.
    Tweens::Kill(group);
    group.alpha = 1;
    group.interactable = group.blocksRaycasts = true;
}

void UIButtonAbstract::Hide() {
    CanvasGroup& group = GetCanvasGroup();
    Tweens::Kill(group);
    group.interactable = group.blocksRaycasts = false;
    Tweens::Fade(group, 0, HideSeconds).OnComplete(*this, [this] { OnHideCompleted(); });
}

}  // namespace Gonflo
