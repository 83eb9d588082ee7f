#include "frontend/screens/hud/hud_helpers.h"

#include "engine/platform/clock.h"
#include "engine/render/material.h"
#include "engine/tween/animator.h"
#include "engine/tween/ease.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/ui.h"
#include "framework/injection/project_context.h"
#include "framework/ui/ui_frame.h"
#include "framework/utility/packed_prefs.h"
#include "gameplay/tutorials/in_game_tutorial_popup.h"
#include "startup/config/ab_test_handler.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// In Unix seconds.
constexpr const char* NextSurvivalUnlockKey = "NEXT_SURVIVAL_UNLOCK";
constexpr float BallSeconds = 0.6f;
constexpr float BallGrowth = 1.8f;

}  // namespace

ColorBall& ColorBall::Build(Object& parent, Color color) {
    Object& root = AddUi(parent, "ColorBall", Place::Fill());
    root.SetActive(false);
    auto& ball = root.Add<ColorBall>();
    ball.image = root.Add<Box>(color, Box::Round);
    ball.animator = root.Add<Animator>();
    const auto pose = [&root, &image = *ball.image, color](float t) {
        root.transform.SetLocalScale(Lerp(1.f, BallGrowth, Eased(Ease::OutQuad, t)));
        image.color = color.WithAlpha(color.a * (1 - t));
    };
    ball.animator
        ->Add("Pop", {.seconds = BallSeconds, .pose = pose, .cues = {{1, [&ball] { ball.OnAnimationEvent(); }}}})
        .defaultClip = "Pop";
    root.SetActive(true);
    return ball;
}

void FullScreenProgressBar::UpdateProgress(float progress) {
    for (const auto& material : materials) material->SetFloat("_CurrentProgress", progress);
}

void HideWhenSurvivalDisabled::Awake() {
    const std::int64_t unlockAt = Framework::PackedPrefs::GetLong(NextSurvivalUnlockKey, -1);
    if (!ABTestHandlerSO::Instance().NEW_SURVIVAL || Clock::UnixSeconds() < unlockAt) object.SetActive(false);
}

void HideIfTutorialIsOpen::Update() {
    object.Require<Engine::Label>().SetEnabled(!Framework::Resolve<Framework::UIFrame>().IsOpen<InGameTutorialPopup>());
}

}  // namespace Gonflo
