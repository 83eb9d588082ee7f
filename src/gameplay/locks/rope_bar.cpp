/*
 * Builds a numbered bar and takes it away once its count has run out. Counting is left to
 * RopeBase; the bar stays idle from Awake until something sets `active`, and it announces its end
 * through the injected signal hub.
 */
#include "gameplay/locks/rope_bar.h"

#include "engine/physics/colliders.h"
#include "framework/haptics/haptic_helper.h"
#include "framework/injection/di_container.h"
#include "framework/signals/signal_hub.h"
#include "gameplay/balloons/gameplay_signals.h"
#include "gameplay/locks/lock_in_game.h"
#include "gameplay/locks/ropes/rope_template.h"
#include "gameplay/obstacles/box.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float Thickness = 0.7f;
// Taller than the bar, so the plate stands out by (1.1 - 0.7) / 2 = 0.2 above and below.
constexpr Vec2 PlateSize{1.7f, 1.1f};

}  // namespace

RopeBar& RopeBar::Build(Object& root, int value, float width) {
    const Theme::Tone& tone = Theme::Tone::Blue;
    root.SetLayer(LayersInt::ROPE_BAR);
    auto& bar = root.Add<RopeBar>();
    bar.eRopeType = ERopeType::BAR;
    bar.value = value;
    bar.isMainRope = bar.checkInsidePolygon = false;
    root.Add<BoxCollider2D>(Vec2(width, Thickness));
    bar.boxes = Box::BuildRubble(root, {width, Thickness}, tone);

    PieceArt::AddSlab(root, {width, Thickness}, tone);
    Object& plate = PieceArt::AddSlab(root, PlateSize, Theme::Tone::Paper, PieceArt::LockOrder);
    plate.transform.SetLocalPosition({0, 0, PieceArt::FrontZ});
    SetCountText(bar, PieceArt::AddNumber(plate, {1.45f, 0.8f}, tone.lip, {0, 0.07f}));
    return bar;
}

void RopeBar::Inject(Framework::Injector& in) {
    in(signalHub);
}

void RopeBar::Awake() {
    RopeBase::Awake();
    // Undoes what RopeBase::Awake has just set, so it must come after that call.
    active = false;
}

void RopeBar::Start() {
    StartShortly();
}

// Replaces the base version without calling it: no balloons are killed and no transition step is
// reported, so a broken bar does not by itself end the room.
void RopeBar::BreakRope() {
    if (std::exchange(opened, true)) return;
    if (lockInGame) lockInGame->DestroyParts();
    active = false;
    HapticHelper::HeavyImpact();
    for (Box* box : boxes) box->Scatter(boxTweenDuration, boxDelay);
    object.SetActive(false);
    if (signalHub) signalHub->Get<RopeBarDestroyed>().Dispatch();
}

}  // namespace Gonflo
