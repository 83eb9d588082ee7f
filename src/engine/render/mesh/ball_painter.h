#pragma once

#include "engine/core/math/math.h"

namespace Engine {

class Batch;
struct Surface;
struct View;

/// Paints the sphere of diameter 1 about the origin of a batch's transform as a disc that faces the camera: round at
/// any size, and exactly as wide as its collider.
class BallPainter {
public:
    BallPainter(Batch& batch, const View& view);

    void Paint(const Surface& surface);
    /// In the batch's tint. `softness` is in world units.
    void PaintShadow(const Surface& surface, float softness);

private:
    void PaintOutline(const Surface& surface);

    Batch& batch;
    const View& view;
    /// From the unit disc to the world; its z axis reaches the point nearest to the camera.
    Mat4 disc;
    /// The mean of its two, in the world and on the target.
    float radius = 0;
    float pixels = 0;
};

}  // namespace Engine
