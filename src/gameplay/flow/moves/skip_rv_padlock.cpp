#include "gameplay/flow/moves/skip_rv_padlock.h"

#include "engine/platform/screen.h"
#include "engine/tween/tweens.h"
#include "framework/utility/scene/s_util.h"
#include "frontend/screens/hud/texts/clear_of_the_scene.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/locks/ropes/rope.h"
#include "gameplay/rooms/room_layout.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/ab_test_handler.h"
#include "startup/telemetry/game_global_stats.h"
#include "startup/telemetry/game_stats.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int Payment = 10000;
/// In the room's space: over the rope, to the right of the padlock.
constexpr Vec3 PlaceInRoom{2.9f, RoomLayout::RopeY + 1.35f, 0};
constexpr Vec2 ButtonSize{132, 140};
constexpr float AppearSeconds = 0.3f;
/// Between the foot of the button and the numbers under it, in screen pixels.
constexpr float NumbersGap = 3;
/// How fast the button settles back once the numbers under it have gone, in screen pixels a second.
constexpr float SettleSpeed = 60;

struct Live {
    Ref<SkipRvPadlock> offer;
};

Rope* RopeOf(const Level* room) {
    return room ? room->object.GetInChildren<Rope>() : nullptr;
}

}  // namespace

SkipRvPadlock& SkipRvPadlock::Build(Object& root) {
    SkipRvPadlock& offer = root.Add<SkipRvPadlock>();
    const auto button = Kit::IconButton(root, "SkipLock", "icons/hammer", Theme::Tone::Green)
                            .Size(ButtonSize.x, ButtonSize.y)
                            .OnClick(offer, &SkipRvPadlock::OnClicked)
                            .Hidden();
    Kit::Icon(*button->body, "Video", "icons/video", 70).At(Anchor::TopRight, -2, -8);
    offer.button = button.Root();
    return offer;
}

Ref<SkipRvPadlock> SkipRvPadlock::Instance() {
    return Use<Live>().offer;
}

void SkipRvPadlock::Awake() {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    if (!hub.RV_SKIP_ON_PADLOCK && !hub.NEW_TUTORIALS) return object.Destroy();
    Use<Live>().offer = this;
}

void SkipRvPadlock::Show() {
    const GameManager* game = GameManager::Instance();
    if (isShown || !game) return;
    // A lock ends its count-down just after breaking, when the room in play is already the next, or gone.
    const Rope* rope = RopeOf(game->currentGameLevel);
    if (!rope || rope->opened) return;

    isShown = true;
    lift = 0;
    room = game->currentGameLevel;
    room->OnLevelDeactivated.Subscribe(*this, &SkipRvPadlock::Hide);
    button->SetActive(true);
    SUtil::SetAndDoScale(button->transform, 0, 1, AppearSeconds).SetEase(Ease::OutBack);
}

void SkipRvPadlock::Hide() {
    if (!std::exchange(isShown, false)) return;
    if (room) room->OnLevelDeactivated.Unsubscribe(*this);
    button->SetActive(false);
}

void SkipRvPadlock::ForceHide() {
    button->SetActive(false);
}

// Balloons that crowd under the rope lift it, and the smallest with it, right under the button: it rises over their
// numbers rather than stand on them, and settles back once they have gone.
void SkipRvPadlock::LateUpdate() {
    if (!isShown || !room) return;
    const Canvas& canvas = *Canvas::RootOf(object);
    const Vec3 place = canvas.FromScene(room->transform.TransformPoint(PlaceInRoom));
    const Vec2 middle = canvas.ToScreen(place);
    const Vec2 half = canvas.ToScreen(place + Vec3(ButtonSize / 2.f * Vec2(canvas.transform.WorldScale()), 0)) - middle;
    float needed = 0;
    for (const Rect& number : ClearOfTheScene::Taken(true, false, 0)) {
        const bool isUnder =
            number.max.x > middle.x - half.x && number.min.x < middle.x + half.x && number.min.y < middle.y;
        if (isUnder) needed = std::max(needed, number.max.y + NumbersGap - (middle.y - half.y));
    }
    // Pixels of another size say nothing here: on a screen that has just been resized the button goes where it is
    // needed at once.
    if (liftedOn != Screen::Size()) lift = 0;
    liftedOn = Screen::Size();
    lift = std::max(needed, lift - SettleSpeed * Time::Delta());
    button->transform.SetPosition(canvas.FromScreen(middle + Vec2(0, lift)));
}

void SkipRvPadlock::OnClicked() {
    const auto done = [this](bool watched) {
        if (watched) UnlockRope();
    };
    QZKelda::ShowRewardedVideo(*this, done, "SkipRvPadlock");
}

void SkipRvPadlock::UnlockRope() {
    GameStats::RvUsed();
    GameStats::HammerRvUsed();
    if (Rope* rope = RopeOf(GameManager::Instance()->currentGameLevel)) rope->UpdateValue(Payment);
    GameGlobalStats::OnRVWatched();
}

}  // namespace Gonflo
