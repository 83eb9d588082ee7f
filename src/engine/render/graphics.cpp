/*
 * Turns the world's objects into frames. In the draw phase it gathers the visible renderers once,
 * draws the cameras that have a target texture, then the cameras of the screen and the overlay
 * into `frame`, and has that stretched over the screen. The cameras and the overlay share one draw
 * list, so each must go through BeginList, recording and SubmitList before the next one starts.
 */
#include "engine/render/graphics.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/screen.h"
#include "engine/render/batch/batch.h"
#include "engine/render/camera.h"
#include "engine/render/camera_pass.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/image/sprite_atlas.h"
#include "engine/render/renderer.h"
#include "engine/render/veil.h"

namespace Engine {
namespace {

constexpr std::array<std::string_view, 3> Qualities{"Low", "Medium", "High"};
constexpr int LowQuality = 0;
constexpr int TopQuality = Qualities.size() - 1;

// Walks the tree with parents before their children. Veils multiply on the way down: 0.5 inside
// 0.5 leaves 0.25, and a veil also fades the renderers on its own object. An inactive object, or
// an opacity of zero, drops everything below it too.
void CollectRenderers(const std::vector<Object*>& objects, float parentOpacity, std::vector<Drawable>& found) {
    for (const Object* object : objects) {
        if (!object->ActiveSelf()) continue;
        const auto& components = object->Components();
        const auto veil = std::ranges::find_if(components, &Component::AsVeil);
        const float opacity = veil != components.end() ? parentOpacity * (*veil)->AsVeil()->opacity : parentOpacity;
        if (opacity <= 0) continue;
        for (const Component* component : components)
            if (const Renderer* renderer = component->AsRenderer()) found.push_back({renderer, opacity});
        CollectRenderers(object->Children(), opacity, found);
    }
}

}  // namespace

Graphics::Graphics() : list(std::make_unique<DrawList>()), qualityLevel(TopQuality) {
    World::Current().Schedule(Phase::Draw, *this, [this] { DrawFrame(); });
}

// Defined here because the header only declares `DrawList`, and the unique_ptr needs the whole
// type to delete it.
Graphics::~Graphics() = default;

std::span<const std::string_view> Graphics::QualityNames() {
    return Qualities;
}

void Graphics::SetQualityLevel(int level) {
    qualityLevel = Clamp(level, LowQuality, TopQuality);
}

std::vector<Camera*> Graphics::Cameras() const {
    std::vector<Camera*> enabled;
    for (Camera* camera : cameras)
        if (camera && camera->IsActiveAndEnabled()) enabled.push_back(camera);
    // Stable, so cameras of equal order keep their places from `cameras`.
    std::ranges::stable_sort(enabled, {}, &Camera::order);
    return enabled;
}

Picture Graphics::Capture() {
    World::Current().Draw();
    return Use<Gpu>().ReadScreen();
}

void Graphics::Finish() {
    Use<Gpu>().Finish();
}

void Graphics::DrawFrame() {
    Gpu& gpu = Use<Gpu>();
    stats = {};
    // Comes before any recording, since trimming destroys the textures that earlier sprite images
    // point to. Releasing at once keeps the old copies from taking up the card's memory beside the
    // new ones.
    if (Use<SpriteAtlas>().Trim()) gpu.Release();
    FitFrameToScreen();
    std::vector<Drawable> renderers;
    CollectRenderers(World::Current().Roots(), 1, renderers);
    // Cameras with a target go first, so that what is drawn to the screen can show their pictures
    // from this same frame.
    const std::vector<Camera*> enabled = Cameras();
    for (const Camera* camera : enabled)
        if (camera->target) DrawCamera(*camera, renderers);

    // Asked only now because a covering overlay spares the screen's cameras alone; the overlay may
    // itself show a camera's target.
    bool covered = false;
    Log::Guarded([&] { overlayCovers.Raise(covered); });
    gpu.BeginPass(*frame);
    gpu.ClearColor(Color::Black);
    for (const Camera* camera : enabled)
        if (!camera->target && !covered) DrawCamera(*camera, renderers);
    DrawOverlay();
    gpu.Present(*frame);
}

void Graphics::FitFrameToScreen() {
    // Rounded to match the whole pixels of a texture, or the comparison below would make a new one
    // in every frame. At least 1, because `Texture::Create` throws on an empty size. A screen of
    // 1000 by 700 at scale 0.75 gives 750 by 525.
    const Vec2 size = glm::max(glm::round(Screen::Size() * Screen::RenderScale()), 1.f);
    if (!frame || frame->Size() != size) frame = Texture::Create(int(size.x), int(size.y), Texture::Format::Target);
}

void Graphics::DrawCamera(const Camera& camera, std::span<const Drawable> renderers) {
    const Texture& target = camera.target ? *camera.target : *frame;
    const CameraPass pass(camera, renderers, qualityLevel == TopQuality ? &shadows : nullptr);
    BeginList(target);
    pass.Record(*list);
    stats.renderers += pass.RendererCount();

    Use<Gpu>().BeginPass(target);
    // A target is cleared even to a transparent colour, or it would keep its last picture. On the
    // screen, a clear background leaves what earlier cameras drew, and any other is made opaque.
    if (camera.target) {
        Use<Gpu>().ClearColor(camera.background.bottom);
    } else if (camera.background != Color::Clear) {
        Use<Gpu>().ClearColor(camera.background.bottom.WithAlpha(1));
    }
    SubmitList();
}

void Graphics::DrawOverlay() {
    const Vec2 size = Screen::Size();
    // The overlay is flat: depth plays no part, however far its transforms lean out of the screen.
    Mat4 projection = glm::ortho(0.f, size.x, 0.f, size.y);
    // This is the factor on z, which glm sets to -1 here. A corner at z = 5 would then land at
    // depth -5 and be clipped; with 0, all land at depth 0.
    projection[2].z = 0;
    BeginList(*frame);
    Batch batch(*list, projection, size, false);
    Log::Guarded([&] { overlay.Raise(batch); });
    SubmitList();
}

void Graphics::BeginList(const Texture& target) {
    list->Begin(target.Size());
    list->smoothEdges = qualityLevel > LowQuality;
}

void Graphics::SubmitList() {
    list->End();
    Use<Gpu>().Draw(*list);
    stats.drawCalls += int(list->Calls().size());
    // Three indices make a triangle, so 6 count as 2. The sums run over all lists of a frame, as
    // DrawFrame resets them at its start.
    stats.triangles += int(list->Indices().size() / 3);
}

}  // namespace Engine
