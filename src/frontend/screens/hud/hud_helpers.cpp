/*
 * Draws the level's progress as a thin line before the camera, pops a dot of colour, and hides
 * interface pieces that should not show yet. The line is worked out anew each frame: LevelProgress
 * gives a target from the rooms passed and the current lock, the shown value moves towards it, and
 * the quads are then fitted to the camera. The other components stand alone.
 */
#include "frontend/screens/hud/hud_helpers.h"

#include "engine/platform/clock.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/mesh/primitives.h"
#include "engine/tween/animator.h"
#include "engine/tween/ease.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/ui.h"
#include "framework/injection/project_context.h"
#include "framework/ui/ui_frame.h"
#include "framework/utility/packed_prefs.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/locks/rope_base.h"
#include "gameplay/tutorials/in_game_tutorial_popup.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "theme/materials.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// In Unix seconds.
constexpr const char* NextSurvivalUnlockKey = "NEXT_SURVIVAL_UNLOCK";
constexpr float BallSeconds = 0.6f;
/// Of the screen, from its bottom edge to the middle of the line.
constexpr float BarViewportY = 0.014f;
constexpr float BarPixels = 9;
/// How far before the level's plane, as a share of the camera's distance to it.
constexpr float BarDepthShare = 0.92f;
/// Shares of the whole bar a second.
constexpr float BarSpeed = 0.6f;
constexpr float BallGrowth = 1.8f;

}  // namespace

ColorBall& ColorBall::Build(Object& parent, Color color) {
    Object& root = AddUi(parent, "ColorBall", Place::Fill());
    root.SetActive(false);
    auto& ball = root.Add<ColorBall>();
    ball.image = root.Add<Box>(color, Box::Round);
    ball.animator = root.Add<Animator>();
    // The given alpha is scaled, not replaced. Halfway through, with an alpha of 0.8, OutQuad
    // gives 0.75, so the scale is 1.6 and the alpha 0.4.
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

FullScreenProgressBar& FullScreenProgressBar::Build(Object& root) {
    auto& bar = root.Add<FullScreenProgressBar>();
    const auto addQuad = [&root](const char* name, const MaterialPtr& material) {
        Object& quad = root.AddChild(name);
        quad.SetActive(false);
        quad.Add<MeshRenderer>(Primitives::Quad(), material);
        return material;
    };
    addQuad("Track", Theme::Materials::Matte(Theme::Palette::Ink.WithAlpha(0.35f)));
    // Only the fill's material is kept, so UpdateProgress leaves the track whole.
    bar.materials = {addQuad("Fill", Theme::Materials::Matte(Theme::Palette::Yellow))};
    bar.UpdateProgress(0);
    return bar;
}

void FullScreenProgressBar::UpdateProgress(float progress) {
    for (const auto& material : materials) material->SetFloat(Property::CurrentProgress, progress);
}

// With 4 rooms, the second one current and 5 left of a lock of 20, paid is 0.75 and the result (1
// + 0.75) / 4, about 0.44. A room where no lock value has been seen counts as unpaid, which also
// avoids dividing by zero.
std::optional<float> FullScreenProgressBar::LevelProgress() {
    const GameManager* game = GameManager::Instance();
    if (!game || !GlobalVariables::Instance().IsNormalMode() || game->GetRoomsCount() < 1) return std::nullopt;
    const int index = Clamp(game->CurrentLevelIndex(), 0, game->GetRoomsCount() - 1);
    const Level* current = game->Rooms()[index].Get();
    const RopeBase* lock = nullptr;
    if (current)
        for (const RopeBase* candidate : current->object.GetAllInChildren<RopeBase>())
            if (candidate->isMainRope && !lock) lock = candidate;
    const int due = lock ? std::max(lock->GetCurrentValue(), 0) : 0;
    // A new room forgets the last one's lock. After that the highest value seen is kept, so paid
    // stays between 0 and 1 even if the lock's value rises, and a lock that is gone counts as
    // fully paid.
    if (std::exchange(room, index) != index) roomLockValue = due;
    roomLockValue = std::max(roomLockValue, due);
    const float paid = roomLockValue > 0 ? 1 - float(due) / float(roomLockValue) : 0;
    return game->isSuccess ? 1 : (float(index) + paid) / float(game->GetRoomsCount());
}

void FullScreenProgressBar::LateUpdate() {
    const std::optional<float> progress = LevelProgress();
    const bool seen = progress && Camera::Main();
    for (Object* child : object.Children()) child->SetActive(seen);
    // Outside normal play the line starts over: it will fill from empty, and room -1 matches no
    // index, so the next level's lock is measured afresh even in the same room number.
    if (!progress) {
        shown = 0;
        room = -1;
        return;
    }
    // An empty line takes about 1.7 seconds to fill, however suddenly the target jumps.
    shown = MoveTowards(shown, *progress, BarSpeed * Time::UnscaledDelta());
    UpdateProgress(shown);
    if (seen) FollowCamera();
}

// Needs a main camera, which LateUpdate has checked. The height is the visible height times 9 over
// the camera's pixel height, so the line stays 9 pixels thick at whatever distance it lies.
void FullScreenProgressBar::FollowCamera() {
    const Camera& camera = *Camera::Main();
    const float distance = std::abs(camera.transform.Position().z) * BarDepthShare;
    const Vec2 seen = camera.SizeAt(distance);
    transform.SetPosition(camera.ViewportToWorldPoint({0.5f, BarViewportY, distance}));
    transform.SetRotation(camera.transform.Rotation());
    transform.SetLocalScale({seen.x, seen.y * BarPixels / camera.PixelSize().y, 1});
}

// With no stored time the default of -1 is long past, so only the test setting decides. This is
// checked once: a wait that ends later does not bring the object back from here.
void HideWhenSurvivalDisabled::Awake() {
    const std::int64_t unlockAt = Framework::PackedPrefs::GetLong(NextSurvivalUnlockKey, -1);
    if (!ABTestHandlerSO::Instance().NEW_SURVIVAL || Clock::UnixSeconds() < unlockAt) object.SetActive(false);
}

void HideIfTutorialIsOpen::Update() {
    const GameManager* game = GameManager::Instance();
    const bool panning = game && game->InOpeningPan();
    // The label is switched off rather than the object, since this update must keep running to
    // switch it on again.
    object.Require<Engine::Label>().SetEnabled(!panning &&
                                               !Framework::Resolve<Framework::UIFrame>().IsOpen<InGameTutorialPopup>());
}

}  // namespace Gonflo
