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

/// Below the praise, and clear of the lock as it breaks.
constexpr Vec2 InPlay{0, -150};
/// The banner's middle between two rooms, as a share of the screen from its bottom left: under the top bar and the
/// word of the cleared room.
constexpr Vec2 BetweenRooms{0.5f, 0.75f};
constexpr float GrowSeconds = 0.5f;
constexpr float HoldSeconds = 0.75f;
constexpr float FadeSeconds = 0.5f;

}  // namespace

MovesAddedPopup& MovesAddedPopup::Build(Object& root) {
    auto& popup = root.Add<MovesAddedPopup>();
    // The text that stays when a timed level counts no moves.
    auto ribbon = Kit::Ribbon(root, "Banner", Translate("MORE TIME!"), Tone::Green)
                      .Size(700, 170)
                      .At(Anchor::Center, InPlay.x, InPlay.y);
    popup.container = ribbon.Root();
    popup.text = ribbon->label;
    popup.canvasGroup = popup.container->Add<CanvasGroup>();
    popup.canvasGroup->interactable = popup.canvasGroup->blocksRaycasts = false;
    // A passing notice, over whatever lies where it shows for the moment that it lasts.
    popup.container->Add<DeclaredOverlap>().overAnything = true;
    return popup;
}

void MovesAddedPopup::OnOpened() {
    const MovesAddedProperties& added = Properties();
    if (added.movesCount < 1) return UI_Close();

    if (!TimeLevelCounter::ReplacesMoves())
        text->SetText(fmt::format(fmt::runtime(Translate("+ {0} MOVES!")), added.movesCount));
    StartRoutine(Show(added.speedFactor, added.betweenRooms));
}

// It closes also when its tweens are killed, as leaving the level does.
Routine MovesAddedPopup::Show(float speedFactor, bool betweenRooms) {
    RectTransform& place = RectOf(*container);
    place.SetAnchors(betweenRooms ? BetweenRooms : Anchor::Center, betweenRooms ? BetweenRooms : Anchor::Center);
    place.SetAnchoredPosition(betweenRooms ? Vec2(0) : InPlay);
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
