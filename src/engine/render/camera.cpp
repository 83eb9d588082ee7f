/*
 * Converts points between the world, the viewport and screen pixels, and builds the matrices for
 * rendering. The conversions use no matrices: they rest on SizeAt, the extent seen at a given
 * distance, so perspective and orthographic cameras share one path. The z of a viewport or screen
 * point is the distance along the camera's forward axis, not a depth buffer value.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/image/texture.h"

namespace Engine {

Camera::Camera() {
    auto& cameras = Use<Graphics>().cameras;
    // Drops empty references first, so that they do not pile up as cameras come and go.
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
    cameras.push_back(this);
}

Camera* Camera::Main() {
    // The first camera without a target texture wins; if there is none, the result is null.
    for (Camera* camera : Use<Graphics>().Cameras())
        if (!camera->target) return camera;
    return nullptr;
}

Vec2 Camera::PixelSize() const {
    return target ? target->Size() : Screen::Size();
}

float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

Vec2 Camera::SizeAt(float distance) const {
    // A field of view of 90 degrees at distance 10 gives a half height of 10 * tan(45°) = 10, so
    // 20 in all. An orthographic camera ignores the distance.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * DegToRad / 2);
    return Vec2(Aspect(), 1) * (2 * halfHeight);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 seen = glm::inverse(transform.Rotation()) * (world - transform.Position());
    const Vec2 size = SizeAt(seen.z);
    // In the plane of a perspective camera the size is 0, and the middle of the view stands in for
    // a division by zero.
    return {size.y == 0 ? Vec2(0.5f) : Vec2(seen) / size + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return transform.Position() + transform.Rotation() * Vec3((Vec2(viewport) - 0.5f) * SizeAt(viewport.z), viewport.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Rect Camera::WorldToScreenRect(const Bounds& world) const {
    Rect rect{Vec2(INFINITY), Vec2(-INFINITY)};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number pick the sides: corner 5 is max x, min y, max z.
        const Vec3 point{corner & 1 ? world.max.x : world.min.x, corner & 2 ? world.max.y : world.min.y,
                         corner & 4 ? world.max.z : world.min.z};
        const Vec2 screen(WorldToScreenPoint(point));
        rect = {glm::min(rect.min, screen), glm::max(rect.max, screen)};
    }
    return rect;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    // Dividing z by 1 passes the distance through unchanged.
    return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // The sideways offset at distance 1 is the ray's slope. Orthographic rays have none and run
    // parallel.
    const Vec2 slope = orthographic ? Vec2(0) : (screen / PixelSize() - 0.5f) * SizeAt(1);
    // The ray starts on the near plane, so distances along it count from there and not from the
    // camera.
    return {ScreenToWorldPoint({screen, nearClip}), transform.Rotation() * Normalized(Vec3(slope, 1))};
}

Vec3 Camera::ScreenToPlane(Vec2 screen, float z) const {
    const Ray ray = ScreenPointToRay(screen);
    // A ray parallel to the plane never meets it; distance 0 then keeps the x and y of the ray's
    // start.
    const float distance = ray.direction.z == 0 ? 0 : (z - ray.origin.z) / ray.direction.z;
    return {Vec2(ray.At(distance)), z};
}

View Camera::GetView() const {
    View view{.position = transform.Position(),
              .right = transform.Right(),
              .up = transform.Up(),
              .forward = transform.Forward()};
    const Quat undoTurn = glm::inverse(transform.Rotation());
    // Undoing the pose turns the world after moving it, so the negated position must be turned as
    // well. The scale is fixed at 1, whatever the transform's own.
    view.worldToView = TRS(undoTurn * -view.position, undoTurn, Vec3(1));
    const Vec2 half = SizeAt(nearClip) / 2.f;
    view.viewToClip = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                   : glm::perspectiveLH_NO(fieldOfView * DegToRad, Aspect(), nearClip, farClip);
    view.worldToClip = view.viewToClip * view.worldToView;
    return view;
}

}  // namespace Engine
