/*
 * Measures what the scene shows as rectangles in screen pixels, and finds a height at which a box
 * lies clear of such rectangles. World bounds go through the main camera, and without one the
 * lists come back empty. Each call searches the scene anew and keeps nothing, so a result holds
 * only for the moment it was taken. Callers may join several lists before they hand them to
 * `FirstClearHeight`.
 */
#include "frontend/screens/hud/texts/clear_of_the_scene.h"

#include <algorithm>
#include <optional>

#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/veil.h"
#include "engine/text/world_text.h"
#include "engine/ui/layout_check.h"
#include "engine/ui/ui.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/rooms/room_layout.h"

using namespace Engine;

namespace Gonflo::ClearOfTheScene {
namespace {

/// The foot of a room's frame, under its floor, in the room's own space.
constexpr float RoomFootY = RoomLayout::FloorY - 2 * RoomLayout::WallThickness;

std::vector<Rect> Faces(bool roaming) {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    std::vector<Rect> shown;
    for (const LaidOutFace* face : FindAllInScene<LaidOutFace>()) {
        // A piece that a tip explains is a face to the tip alone.
        if (!face->IsActiveAndEnabled() || face->object.Get<RectTransform>() || face->onlyFor) continue;
        if (Veil::OpacityOver(face->object) <= 0) continue;
        if (!roaming && DeclaredOverlap::MovesAmongTheScene(face->object)) continue;
        if (const std::optional<Bounds> bounds = LayoutCheck::FaceBounds(*face))
            shown.push_back(camera->WorldToScreenRect(*bounds));
    }
    return shown;
}

}  // namespace

// Stretches the bounds to cover the straight way at the present velocity: a box from 0 to 1 across
// that moves right at 2 units a second covers 0 to 3 after a second. Turns and bounces on the way
// are not foreseen, and a balloon without a body keeps its bounds.
Bounds AlongItsWay(Bounds bounds, const Balloon& balloon, float seconds) {
    if (!balloon.body) return bounds;
    const Vec3 later = Vec3(balloon.body->Velocity() * seconds, 0);
    bounds.Include(bounds.min + later);
    bounds.Include(bounds.max + later);
    return bounds;
}

std::vector<Rect> Taken(bool texts, bool faces, float seconds) {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    std::vector<Rect> taken;
    for (const WorldText* text : texts ? FindAllInScene<WorldText>() : std::vector<WorldText*>()) {
        // A text that is hidden, faded out or empty takes up no place.
        if (!text->IsVisible() || text->alpha <= 0 || text->PlainText().empty()) continue;
        const Balloon* balloon = text->object.GetInParents<Balloon>();
        const Bounds bounds = text->WorldBounds();
        taken.push_back(camera->WorldToScreenRect(balloon ? AlongItsWay(bounds, *balloon, seconds) : bounds));
    }
    if (!faces) return taken;
    for (const LaidOutFace* face : FindAllInScene<LaidOutFace>()) {
        if (!face->IsActiveAndEnabled() || face->object.Get<RectTransform>()) continue;
        // Each visible renderer gives its own rectangle, so the gaps between the parts of a face
        // stay free.
        for (const Renderer* renderer : face->object.GetAllInChildren<Renderer>())
            if (renderer->IsVisible()) taken.push_back(camera->WorldToScreenRect(renderer->WorldBounds()));
    }
    return taken;
}

std::vector<Rect> Enemies(float seconds) {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    std::vector<Rect> shown;
    for (const Enemy* enemy : FindAllInScene<Enemy>()) {
        if (!enemy->body) continue;
        // It bounces off whatever it meets, so it may come back towards any side.
        const float reach = enemy->rigidbody2D ? glm::length(enemy->rigidbody2D->Velocity()) * seconds : 0;
        for (const Renderer* renderer : enemy->body->GetAllInChildren<Renderer>()) {
            if (!renderer->IsVisible()) continue;
            Bounds bounds = renderer->WorldBounds();
            // The bounds grow by the same reach on all four sides: at 3 units a second and half a
            // second ahead, by 1.5 units. With `seconds` at 0 they stay as they are.
            bounds.Include(bounds.min - Vec3(reach, reach, 0));
            bounds.Include(bounds.max + Vec3(reach, reach, 0));
            shown.push_back(camera->WorldToScreenRect(bounds));
        }
    }
    return shown;
}

std::vector<Rect> ShownFaces() {
    return Faces(true);
}

std::vector<Rect> StillFaces() {
    return Faces(false);
}

// Takes a height in the current room's own space and gives it in screen pixels, or nothing while
// there is no room or camera.
std::optional<float> RoomOnScreen(float y) {
    const GameManager* game = GameManager::Instance();
    const Camera* camera = Camera::Main();
    const Level* room = game ? game->GetCurrentLevel() : nullptr;
    if (!room || !camera) return std::nullopt;
    return camera->WorldToScreenPoint(room->transform.TransformPoint({0, y, 0})).y;
}

std::optional<float> RoomFootOnScreen() {
    return RoomOnScreen(RoomFootY);
}

// The order of `heights` is the order of preference, as the first that fits wins, even if a later
// one lies nearer the middle. With nothing taken, that is the first that stays on the screen.
std::optional<float> FirstClearHeight(const RectTransform& rect, std::span<const float> heights, Vec2 size,
                                      std::span<const Rect> taken) {
    const Rect screen = rect.ScreenRect();
    for (const float y : heights) {
        // Heights count from the middle of `rect` in its own units, while `taken` is in pixels, so
        // the box is converted before they are compared.
        const Rect box = rect.LocalToScreen(Rect::Around(rect.LocalRect().Center() + Vec2(0, y), size));
        // Only top and bottom are tested, so a box too wide for `rect` is not turned down for it.
        if (box.min.y < screen.min.y || box.max.y > screen.max.y) continue;
        if (std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(box); })) return y;
    }
    return std::nullopt;
}

}  // namespace Gonflo::ClearOfTheScene
