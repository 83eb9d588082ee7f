#include "gameplay/tutorials/in_game_tutorial_popup.h"

#include "engine/tween/tweens.h"
#include "framework/localization/qz_localization_manager.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float GrowSeconds = 0.5f;

}  // namespace

InGameTutorialPopup& InGameTutorialPopup::Build(Object& root) {
    auto& popup = root.Add<InGameTutorialPopup>();
    root.Add<CanvasGroup>().blocksRaycasts = false;
    popup.bubble = Kit::SpeechBubble(root, "Bubble", "", Anchor::Top).Size(900, 170);
    return popup;
}

void InGameTutorialPopup::OnOpening() {
    bubble->label->SetText(QZLocalizationManager::Translate(Properties().descriptionKey));
    bubble->rect.SetAnchoredPosition({bubble->rect.AnchoredPosition().x, Properties().tutorialBubblePosition});
    Tweens::Kill(bubble->transform);
    bubble->transform.SetLocalScale(0);
    Tweens::Scale(bubble->transform, 1, GrowSeconds).SetEase(Ease::OutBack);
}

}  // namespace Gonflo
