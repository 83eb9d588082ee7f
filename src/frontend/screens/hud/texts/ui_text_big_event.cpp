/*
 * Pops a message up, holds it and shrinks it away in one tween sequence, then hides the container
 * and calls back. Show needs the label and container that Build makes.
 */
#include "frontend/screens/hud/texts/ui_text_big_event.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float TinyScale = 0.01f;
constexpr float FullScale = 2.5f;
constexpr float PopSeconds = 0.25f;
constexpr float HoldSeconds = 0.35f;

}  // namespace

UITextBigEvent& UITextBigEvent::Build(Object& root) {
    auto& event = root.Add<UITextBigEvent>();
    event.container = UIPanelContainer::AddTo(root);
    event.text = Kit::Heading(event.container->object, "Text", "").Width(380);
    event.container->Hide();
    return event;
}

void UITextBigEvent::Show(std::string_view message, Color color, std::function<void()> onCompleted) {
    text->SetText(message);
    text->SetTextColor(color);
    container->Show(1, false, false);
    container->transform.SetLocalScale(TinyScale);

    Tweens::Kill(*this);
    // Takes 0.25 + 0.35 + 0.25 = 0.85 seconds in all, since the fade is joined to the shrink and
    // adds no time.
    Tweens::Sequence(*this)
        .Append(Tweens::Scale(container->transform, FullScale, PopSeconds).SetEase(Ease::OutBack))
        .AppendInterval(HoldSeconds)
        .Append(Tweens::Scale(container->transform, TinyScale, PopSeconds).SetEase(Ease::InBack))
        .Join(Tweens::Fade(*container->canvasGroup, 0, PopSeconds).SetEase(Ease::InBack))
        .SurviveKillAll()
        .OnComplete(*this, [this, onCompleted = std::move(onCompleted)] {
            // Hidden before the callback runs, as a callback that calls Show again would otherwise
            // have its new message hidden.
            container->Hide();
            if (onCompleted) onCompleted();
        });
}

}  // namespace Gonflo
