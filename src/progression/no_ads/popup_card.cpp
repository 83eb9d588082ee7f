/*
 * Builds an offer's card and fades it in and out through a CanvasGroup. SetPopupState is the one
 * switch for Awake, the close button and outside callers. Hiding leaves the object active at zero
 * alpha, so visibility is read from the alpha.
 */
#include "progression/no_ads/popup_card.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float ShowSeconds = 0.5f;
constexpr float HideSeconds = 0.3f;

}  // namespace

PopupCard& PopupCard::Build(Object& root, std::string_view title, std::string_view art) {
    auto& card = root.Add<PopupCard>();
    card.group = root.Add<CanvasGroup>();
    card.group->alpha = 0;
    Kit::Dim(root);
    const auto popup = Kit::Popup(root, title, {860, 1060}, Theme::Tone::Blue);
    popup->AddClose().clicked.Subscribe(card, [&card] { card.SetPopupState(false); });
    card.panel = popup.Root();
    Object& stage = AddUi(popup, "Stage", Place::Top(0, -300));
    Kit::Sunburst(stage, 520, Theme::Palette::Blue.WithAlpha(0.25f));
    card.icon = Kit::Icon(stage, "Icon", art, 300).Root();
    return card;
}

void PopupCard::SetPopupState(bool state) {
    // Old tweens go first, or a fade still running would pull the alpha against the new one.
    Tweens::Kill(*group);
    Tweens::Kill(*icon, true);
    Tweens::Kill(*panel, true);
    // Input changes at once, not with the fade: a closing card stops taking clicks while it is
    // still visible.
    group->interactable = group->blocksRaycasts = state;
    // The card outlives scenes, and the sweep of tweens that comes with each.
    Tweens::Fade(*group, state ? 1 : 0, state ? ShowSeconds : HideSeconds).Unscaled().SurviveKillAll();
    if (!state) return;
    Tweens::PunchScale(panel->transform, {0.085f, 0.085f, 0}, ShowSeconds, 1, 0.2f).SurviveKillAll();
    Tweens::PunchRotation(icon->transform, {0, 0, 15}, 0.8f, 10, 1).SurviveKillAll();
}

bool PopupCard::IsPopupDisplayed() const {
    // A card that is still fading out counts as displayed, so its contents stay fresh until it is
    // gone.
    return group->alpha > 0;
}

}  // namespace Gonflo
