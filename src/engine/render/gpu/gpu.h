#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/render/batch/draw_list.h"
#include "engine/render/image/picture.h"
#include "engine/render/image/texture.h"

namespace Engine {

/// The only part of the renderer that calls OpenGL. A world service, whose first use makes the context.
class Gpu {
public:
    Gpu();
    Gpu(const Gpu&) = delete;
    ~Gpu();

    /// Directs what follows into a target texture, with its depth clear.
    void BeginPass(const Texture& target);
    void ClearColor(Color color);
    void Draw(const DrawList& list);
    /// Stretches a target over the screen, and frees what belonged to textures that are gone.
    void Present(const Texture& frame);
    /// Frees what belonged to textures that are gone, before a frame makes new ones.
    void Release();

    Picture ReadScreen();
    void Finish();

private:
    /// The graphics card's copy of a texture.
    struct Resident {
        std::weak_ptr<const Texture> source;
        unsigned texture = 0;
        unsigned framebuffer = 0;
        unsigned depth = 0;
    };

    Resident& Upload(const Texture& texture);
    static Resident Allocate(const Texture& texture);
    static void Free(const Resident& resident);
    void Apply(const DrawState& state);

    std::array<unsigned, std::size_t(Shader::Count)> programs{};
    std::unordered_map<const Texture*, Resident> residents;
    std::shared_ptr<Texture> white;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    Vec2 targetSize;
    std::vector<std::uint8_t> readBack;
    /// Since the frame began.
    const Texture* passTarget = nullptr;
    bool depthClear = false;
};

}  // namespace Engine
