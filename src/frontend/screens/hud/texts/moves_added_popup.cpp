#include "frontend/screens/hud/texts/moves_added_popup.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"
#include "framework/localization/qz_localization_manager.h"
#include "gameplay/timed/time_level_counter.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

/// Low on the screen, under the word that praises a cleared room: the balloons gather at the top of the room and ride
/// up through the middle of the screen while the banner shows, and the broken lock comes to rest below it.
constexpr Vec2 BannerAnchor{0.5f, 0.21f};
constexpr float GrowSeconds = 0.5f;
constexpr float HoldSeconds = 0.75f;
constexpr float FadeSeconds = 0.5f;

}  // namespace

MovesAddedPopup& MovesAddedPopup::Build(Object& root) {
    auto& popup = root.Add<MovesAddedPopup>();
    // The text that stays when a timed level counts no moves.
    auto ribbon =
        Kit::Ribbon(root, "Banner", Translate("MORE TIME!"), Tone::Green).Size(700, 170).At(BannerAnchor);
    popup.container = ribbon.Root();
    popup.text = ribbon->label;
    popup.canvasGroup = popup.container->Add<CanvasGroup>();
    popup.canvasGroup->interactable = popup.canvasGroup->blocksRaycasts = false;
    return popup;
}

void MovesAddedPopup::OnOpened() {
    const MovesAddedProperties& added = Properties();
    if (added.movesCount < 1) return UI_Close();

    if (!TimeLevelCounter::ReplacesMoves())
        text->SetText(fmt::format(fmt::runtime(Translate("+ {0} MOVES!")), added.movesCount));
    StartRoutine(Show(added.speedFactor));
}

// It closes also when its tweens are killed, as leaving the level does.
Routine MovesAddedPopup::Show(float speedFactor) {
    canvasGroup->alpha = 1;
    container->transform.SetLocalScale({1, 0, 1});
    Tweens::Kill(*this);
    co_await Finished(Tweens::Sequence(*this)
                          .Append(Tweens::ScaleY(container->transform, 1, GrowSeconds).SetEase(Ease::OutBack))
                          .AppendInterval(HoldSeconds)
                          .Append(Tweens::Fade(*canvasGroup, 0, FadeSeconds))
                          .SetTimeScale(speedFactor));
    UI_Close();
}

}  // namespace Gonflo
