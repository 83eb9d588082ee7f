#pragma once

#include <span>
#include <vector>

#include "engine/render/view.h"

namespace Engine {

class Camera;
class DrawList;
class Renderer;
struct ShadowSettings;

/// A renderer, and how much of it the veils above it let through.
struct Drawable {
    const Renderer* renderer;
    float opacity;
};

/// One camera's share of a frame: what it sees, and their shadows, in the order they are drawn.
class CameraPass {
public:
    /// Null `shadows` casts none.
    CameraPass(const Camera& camera, std::span<const Drawable> drawables, const ShadowSettings* shadows);

    int RendererCount() const;
    void Record(DrawList& list) const;

private:
    struct Item : Drawable {
        int order;
        float depth;
        bool isShadow = false;
        Vec3 shift;
    };

    void Consider(const Drawable& drawable);
    void RecordBackground(DrawList& list) const;

    const Camera& camera;
    const ShadowSettings* shadows;
    View view;
    std::vector<Item> items;
};

}  // namespace Engine
