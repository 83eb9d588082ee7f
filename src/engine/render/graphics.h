#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math/math.h"
#include "engine/render/image/picture.h"

namespace Engine {

class Batch;
class Camera;
class DrawList;
struct Drawable;
class Texture;

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Those that were in view.
    int renderers = 0;
};

struct ShadowSettings {
    Color color = Color::Hex(0x2b2a85, 0.2f);
    /// In world units, like the rest.
    Vec2 offset{0.16f, -0.24f};
    float softness = 0.12f;
    /// A shadow falls just behind its caster, but at most this far behind its middle: keep backdrops beyond that.
    float reach = 0.45f;
    /// What is farther from the camera casts none.
    float distance = 150;
};

/// Draws the frames: the cameras in their order, then the overlay. Reach it with `Use<Graphics>()`.
/// It needs no graphics context until a frame is drawn.
class Graphics : public Tracked {
public:
    /// Raised in each drawn frame after the cameras, with a batch in screen pixels from the bottom left.
    Event<Batch&> overlay;
    /// Raised in each drawn frame before the cameras. Whoever will paint the overlay opaque over the whole screen sets
    /// the flag, and the cameras that draw to the screen are spared.
    Event<bool&> overlayCovers;
    ShadowSettings shadows;

    Graphics();
    ~Graphics() override;

    /// From the cheapest up. Only the highest draws shadows, and the lowest leaves the edges of meshes rough.
    static std::span<const std::string_view> QualityNames();
    int QualityLevel() const { return qualityLevel; }
    /// Clamped to the levels there are.
    void SetQualityLevel(int level);

    /// Draws the present state and returns it, at the screen's size.
    Picture Capture();
    /// Waits until the last frame is really drawn, for measuring.
    void Finish();
    /// Of the last drawn frame.
    const DrawStats& Stats() const { return stats; }

    /// The enabled cameras, in the order they draw.
    std::vector<Camera*> Cameras() const;

private:
    friend class Camera;

    void DrawFrame();
    void FitFrameToScreen();
    void DrawCamera(const Camera& camera, std::span<const Drawable> renderers);
    void DrawOverlay();
    void BeginList(const Texture& target);
    void SubmitList();

    std::vector<Ref<Camera>> cameras;
    std::unique_ptr<DrawList> list;
    /// What the screen shows, at the render scale.
    std::shared_ptr<Texture> frame;
    DrawStats stats;
    int qualityLevel;
};

}  // namespace Engine
