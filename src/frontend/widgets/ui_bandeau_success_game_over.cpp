/*
 * Builds a ribbon banner with a title and glints, and plays its entrance and exit. Enter and Leave
 * both go through Rest, which stops what is running and restores the full scale, opacity and
 * positions, so either may interrupt the other. The title and the glints slide through tween
 * components on their own objects, while the banner's scale is tweened directly.
 */
#include "frontend/widgets/ui_bandeau_success_game_over.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/tweens/mb_ui_tweens.h"
#include "framework/utility/scene/s_util.h"
#include "frontend/screens/menu_manager_settings.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float TitleDistance = 2000;
constexpr float SlideDelay = 0.15f;
constexpr float SlideSeconds = 1;
constexpr float LeaveFadeSeconds = 0.48f;
constexpr float LeaveFoldSeconds = 0.5f;

void SlideIn(RectTransform& rect, float from) {
    auto& slide = rect.object.GetOrAdd<MBTweenUIPosition>();
    slide.delay = SlideDelay;
    slide.ignoreTimeScale = true;
    slide.UseEase(Ease::OutBack);
    // Moved before the slide starts, so that the part waits out the 0.15 s delay at its starting
    // point instead of showing at rest.
    rect.SetAnchoredPosition({from, 0});
    MBTweenUIPosition::MoveTo(rect.object, {0, 0}, SlideSeconds);
}

}  // namespace

UIBandeauSuccessGameOver& UIBandeauSuccessGameOver::Build(Object& root, std::string_view title) {
    auto& banner = root.Add<UIBandeauSuccessGameOver>();
    banner.canvasGroup = root.Add<CanvasGroup>();
    banner.imagePanel = Kit::Ribbon(root, "Ribbon", title).Fill();
    banner.text = banner.imagePanel->label;
    banner.text->rect.SetPlace(Place::Fill({56, 0}));
    banner.text->SetStyle(banner.text->Style().Sized(108));

    auto glints = Kit::Group(root, "Glints");
    Kit::Icon(glints, "Glint", "effects/sparkle", 96).At(Anchor::TopLeft, 36, -14);
    Kit::Icon(glints, "Glint", "effects/sparkle", 64).At(Anchor::BottomRight, -40, 26);
    banner.reflectImagesParent = glints;
    return banner;
}

void UIBandeauSuccessGameOver::Start() {
    if (isBonusBandeauAtStart) text->SetText(Translate(MenuManagerSettings::Instance().bandeauBonusText));
}

void UIBandeauSuccessGameOver::Enter(float growSeconds, Ease growEase, float glintDistance) {
    object.SetActive(true);
    Rest();
    SUtil::SetAndDoScale(transform, 0, 1, growSeconds).SetEase(growEase).Unscaled();
    SlideIn(text->rect, -TitleDistance);
    SlideIn(*reflectImagesParent, glintDistance);
}

void UIBandeauSuccessGameOver::Leave() {
    Rest();
    Tweens::Fade(*canvasGroup, 0, LeaveFadeSeconds).SetEase(Ease::OutBack);
    // The fold outlasts the fade, 0.5 s against 0.48 s, so switching the object off here cuts
    // neither short.
    Tweens::ScaleY(transform, 0, LeaveFoldSeconds).SetEase(Ease::OutBack).OnComplete(*this, [this] {
        object.SetActive(false);
    });
}

void UIBandeauSuccessGameOver::Rest() {
    // Also drops the switch-off that a running Leave has pending, which would otherwise hide a
    // banner that has entered again.
    Tweens::Kill(transform);
    Tweens::Kill(*canvasGroup);
    transform.SetLocalScale(1);
    canvasGroup->alpha = 1;
    for (RectTransform* part : {&text->rect, reflectImagesParent.Get()}) {
        // A part that has not slid yet may have no slide component to stop.
        if (auto* slide = part->object.Get<MBTweenUIPosition>()) slide->Stop();
        part->SetAnchoredPosition({0, 0});
    }
}

}  // namespace Gonflo
