#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/render/batch/styles.h"
#include "engine/render/view.h"

namespace Engine {

class Texture;

/// Looks along its object's +z and draws the renderers on its layers. Screen points are pixels from the bottom left and
/// viewport points run from 0 to 1; the z of either is the distance ahead of the camera.
class Camera : public Component {
public:
    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearClip = 1;
    float farClip = 1000;
    /// One bit for each layer that it draws.
    std::uint32_t cullingMask = ~0u;
    /// Cameras draw in rising order.
    int order = 0;
    /// Shows where nothing is drawn. On the screen a clear one keeps what earlier cameras drew.
    Fill background = Color::Black;
    /// A `Texture::Format::Target` to draw into instead of the screen.
    std::shared_ptr<Texture> target;

    Camera();

    /// The enabled camera that draws first on the screen, or null.
    static Camera* Main();

    Vec2 PixelSize() const;
    float Aspect() const;
    /// The width and height of what it sees at that distance.
    Vec2 SizeAt(float distance) const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The box on the screen around the corners of a box of the world.
    Rect WorldToScreenRect(const Bounds& world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;
    /// Where the ray through a screen point meets the world plane at that z.
    Vec3 ScreenToPlane(Vec2 screen, float z = 0) const;

    bool Sees(const Bounds& bounds) const { return GetView().Sees(bounds); }
    bool DrawsLayer(int layer) const { return cullingMask >> layer & 1; }
    View GetView() const;
};

}  // namespace Engine
