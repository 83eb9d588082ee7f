/*
 * Grows claim buttons into view and shrinks them away, and dresses two variants of them. Show and
 * Hide both go through SetInteractive, which stops the tweens still running, so the later call
 * wins when they overlap. Each Build calls Fill first, as it creates the canvas group and button
 * that the rest relies on.
 */
#include "economy/rewards/level_end/claim_buttons.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/screens/menu_manager_settings.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float ShowSeconds = 0.3f;

}  // namespace

void ClaimButton::Fill(std::string buttonName) {
    canvasGroup = object.Add<CanvasGroup>();
    button = Kit::Button(object, std::move(buttonName), Translate("CLAIM")).Fill();
}

void ClaimButton::Show() {
    object.SetActive(true);
    SetInteractive(true);
    // Only the scale starts over; the fade goes on from whatever alpha the group has.
    transform.SetLocalScale(0);
    Tweens::Scale(transform, 1, ShowSeconds);
    Tweens::Fade(*canvasGroup, 1, ShowSeconds);
}

void ClaimButton::Hide() {
    SetInteractive(false);
    Tweens::Scale(transform, 0, ShowSeconds);
    Tweens::Fade(*canvasGroup, 0, ShowSeconds).OnComplete(*this, [this] { object.SetActive(false); });
}

void ClaimButton::SetInteractive(bool interactive) {
    // This also drops the completion of a fade-out. Without it, a Show within 0.3 seconds of a
    // Hide would be switched off when the old fade ended.
    Tweens::Kill(*canvasGroup);
    Tweens::Kill(transform);
    canvasGroup->interactable = canvasGroup->blocksRaycasts = interactive;
}

UIButtonClaim& UIButtonClaim::Build(Object& root) {
    auto& claim = root.Add<UIButtonClaim>();
    claim.Fill("Claim");
    return claim;
}

void UIButtonClaim::Setup() {
    // Read afresh at each call, so running Setup again picks up changed settings.
    const PanelColors& colors = MenuManagerSettings::Instance().buttonRvClaimSettings;
    button->SetTone(colors.AsTone());
    button->label->color = colors.textColor;
}

void UIButtonClaim::Show() {
    button->SetIcon(ChunkyButton::VideoIcon);
    ClaimButton::Show();
}

UIButtonClaimWheel& UIButtonClaimWheel::Build(Object& root, std::string buttonName) {
    auto& claim = root.Add<UIButtonClaimWheel>();
    claim.Fill(std::move(buttonName));
    return claim;
}

void UIButtonClaimWheel::SetCoinText(std::string_view text) {
    button->priceLabel->object.SetActive(true);
    button->priceLabel->SetText(text);
    button->priceLabel->color = Palette::Yellow;
}

}  // namespace Gonflo
