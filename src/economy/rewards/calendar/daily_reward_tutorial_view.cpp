#include "economy/rewards/calendar/daily_reward_tutorial_view.h"

#include "economy/rewards/calendar/daily_reward_controller.h"
#include "engine/platform/screen.h"
#include "engine/ui/graphics/spotlight.h"
#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/screens/top_bar/top_border_handler.h"
#include "frontend/widgets/pointing_hand.h"
#include "frontend/widgets/popup_turn.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// Over the top bar, and under the daily chest and the calendar.
constexpr int SortingOrder = 4000;
constexpr float DelaySeconds = 3;
/// In screen pixels.
constexpr float Padding = 20;
/// Of the hole's radius.
constexpr float ClickShare = 0.5f;

}  // namespace

DailyRewardTutorialView& DailyRewardTutorialView::Build(Object& root, Object& widget) {
    auto& view = root.Add<DailyRewardTutorialView>();
    view.target = RectOf(widget);
    Kit::Canvas(root, SortingOrder);
    // The dim lets the finger through its hole, and this clear sheet keeps it from what lies there.
    Object& overlay = Kit::Dim(root, Color::Clear).Hidden();
    view.overlay = overlay;
    view.clickHandler =
        Kit::BareButton(overlay, "Calendar", Vec2(200)).OnClick(view, &DailyRewardTutorialView::OnClick);
    view.clickHandler->hitFilter = [&view](Vec2 point) {
        return glm::distance(point, view.dim->holeCenter) <= view.dim->holeRadius * ClickShare;
    };
    view.dim = AddUi<Spotlight>(overlay, "Hole", {}, Theme::Palette::Dim);

    Object& pointer = AddUi(overlay, "Pointer", Place::Center());
    view.pointer = pointer;
    Kit::SpeechBubble(pointer, "Hint", Translate("A gift waits for you here every day!"), Anchor::Left)
        .At(Anchor::Center, 520, 0);
    AddPointingHand(pointer);
    return view;
}

Routine DailyRewardTutorialView::ShowTutorial() {
    co_await RealSeconds(DelaySeconds);
    co_await PopupTurn::Await();
    while (DailyRewardController::CanDisplayTutorial()) {
        FollowTarget();
        co_await NextFrame();
    }
    overlay->SetActive(false);
}

void DailyRewardTutorialView::FollowTarget() {
    const Rect area = target->ScreenRect();
    // On another page there would be nothing to tap, and no way back.
    overlay->SetActive(area.min.x >= 0 && area.max.x <= Screen::Size().x &&
                       !TopBorderHandler::MiniGamePanelOrGridOpened());
    dim->holeCenter = area.Center();
    dim->holeRadius = Padding + std::max(area.Size().x, area.Size().y) / 2;
    clickHandler->transform.SetPosition2D(area.Center());
    pointer->transform.SetPosition2D(area.Center());
}

void DailyRewardTutorialView::OnClick() {
    DailyRewardController::Instance()->Show();
    DailyRewardController::SetTutorialDisplayed();
}

}  // namespace Gonflo
