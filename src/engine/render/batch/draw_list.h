#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/math.h"

namespace Engine {

class Texture;

/// Each is a fragment shader in content/shaders/, which also says what a vertex's fields mean to it.
enum class Shader : std::uint8_t { Flat, Sprite, Glyph, Box, Arc, Ball, Glossy, Textured, Count };

enum class Layering : std::uint8_t {
    /// Hides what is behind it, in whatever order it is added.
    Solid,
    /// Blended over what was added before, unless something solid is in front.
    InWorld,
    /// Blended over everything.
    OnTop,
    /// Like `OnTop`, but replaces the pixels without reading them.
    Covering,
};

struct DrawState {
    Shader shader = Shader::Flat;
    Layering layering = Layering::OnTop;
    const Texture* texture = nullptr;
    /// In shares of the target, from its bottom left.
    std::optional<Rect> clip;

    bool operator==(const DrawState&) const = default;
};

struct DrawVertex {
    /// In clip space.
    Vec4 position;
    Vec2 uv;
    std::uint32_t color = 0;
    std::uint32_t secondColor = 0;
    Vec4 params;
};

/// The bytes R, G, B, A with the colour multiplied by the alpha. An additive colour has no alpha left to cover with.
inline std::uint32_t PackColor(Color color, bool additive = false) {
    const float alpha = color.a > 0 ? std::min(color.a, 1.f) * 255 : 0;
    const auto byte = [&](float channel) {
        return std::uint32_t(channel > 0 ? std::min(channel, 1.f) * alpha + 0.5f : 0);
    };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | (additive ? 0 : byte(1) << 24);
}

/// Appends the two triangles between four corners that are given in order around the quad.
inline void AppendQuad(std::vector<std::uint32_t>& indices, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                       std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

/// The triangles of one pass, gathered into as few draw calls as their order allows. It makes no graphics calls.
class DrawList {
public:
    static constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

    struct Call {
        DrawState state;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    /// Whether meshes get their edges feathered.
    bool smoothEdges = true;

    /// Empties the list for a target of that many pixels.
    void Begin(Vec2 targetSize);
    void Add(const DrawState& state, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);
    /// Orders the calls: solid ones first, the latest added leading, so that hidden pixels are never shaded.
    void End();

    std::span<const DrawVertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Call> Calls() const { return calls; }

    Vec2 TargetSize() const { return targetSize; }
    /// From the middle of the target.
    Vec2 ToPixels(Vec4 clip) const { return Vec2(clip) / clip.w * targetSize / 2.f; }
    /// Moves a point across the target and keeps its depth.
    Vec4 Moved(Vec4 clip, Vec2 pixels) const { return clip + Vec4(pixels / targetSize * (2 * clip.w), 0, 0); }
    /// Brings a point just near enough to show on a solid surface that it lies on.
    static Vec4 Lifted(Vec4 clip) { return {clip.x, clip.y, clip.z - clip.w * DepthLift, clip.w}; }

private:
    static constexpr float DepthLift = 1e-6f;

    struct Group {
        DrawState state;
        std::vector<std::uint32_t> indices;
        /// What its pieces cover.
        std::vector<Rect> areas;

        bool Overlaps(const Rect& area) const;
        void Cover(const Rect& area);
    };

    Group& GroupFor(const DrawState& state, const Rect& area);

    Vec2 targetSize{1};
    std::vector<DrawVertex> vertices;
    std::vector<Group> solid;
    std::vector<Group> blended;
    std::vector<std::uint32_t> indices;
    std::vector<Call> calls;
};

}  // namespace Engine
