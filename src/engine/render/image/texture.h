#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math/math.h"

namespace Engine {

/// An image to draw with. It lives in memory and reaches the graphics card when a frame first draws it, so it can be
/// made and filled without one. From then on the card alone holds it, and memory keeps only the changes that it has
/// not seen yet. Its first row is at v = 0.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Format {
        /// Four bytes a pixel, with the colour already multiplied by the alpha.
        Rgba,
        /// One byte a pixel, such as a glyph's distance field.
        Single,
        /// Has no pixels in memory: a camera draws into it.
        Target,
    };

    /// Whether it tiles, and has smaller copies for drawing at a distance. Set it before the first draw.
    bool repeats = false;

    /// Blank when `pixels` is empty.
    static std::shared_ptr<Texture> Create(int width, int height, Format format,
                                           std::span<const std::uint8_t> pixels = {});

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }
    Format GetFormat() const { return format; }
    /// Empty once a frame has drawn it.
    std::span<const std::uint8_t> Pixels() const { return pixels; }
    /// What its pixels take in memory: the whole image until a frame has drawn it, then only the changes that the
    /// graphics card has not seen yet.
    std::size_t BytesInMemory() const;
    /// Replaces a rectangle with tightly packed rows. Throws when it does not fit.
    void Update(int x, int y, int columns, int rows, std::span<const std::uint8_t> source);
    /// Takes the pixels as they are, with no copy.
    static std::shared_ptr<Texture> Create(int width, int height, Format format, std::vector<std::uint8_t>&& pixels);

private:
    friend class Gpu;

    /// A rectangle that changed after the graphics card took the whole image.
    struct Patch {
        int x, y, columns, rows;
        std::vector<std::uint8_t> pixels;
    };

    Texture(int width, int height, Format format) : width(width), height(height), format(format) {}
    int BytesPerPixel() const { return format == Format::Single ? 1 : 4; }

    int width;
    int height;
    Format format;
    /// The whole image, until the graphics card has it.
    mutable std::vector<std::uint8_t> pixels;
    mutable std::vector<Patch> patches;
    mutable bool uploaded = false;
};

}  // namespace Engine
