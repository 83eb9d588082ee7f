/*
 * Creates textures and takes changes to their pixels. Until `uploaded` is set, Update writes
 * straight into the image in memory; after that it queues each rectangle as a patch. Sizes are
 * checked before anything is written, so a rejected update leaves the texture as it was.
 */
#include "engine/render/image/texture.h"

namespace Engine {

std::shared_ptr<Texture> Texture::Create(int width, int height, Format format, std::span<const std::uint8_t> pixels) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs at least one pixel");
    std::shared_ptr<Texture> texture(new Texture(width, height, format));
    // The resize fills with zeros. A target gets no memory, and pixels passed for one make Update
    // throw.
    if (format != Format::Target) texture->pixels.resize(std::size_t(width) * height * texture->BytesPerPixel());
    if (!pixels.empty()) texture->Update(0, 0, width, height, pixels);
    return texture;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Format format, std::vector<std::uint8_t>&& pixels) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs at least one pixel");
    std::shared_ptr<Texture> texture(new Texture(width, height, format));
    // The vector becomes the image itself, so its size must match exactly: 64 by 64 takes 16384
    // bytes as Rgba and 4096 as Single.
    if (format == Format::Target || pixels.size() != std::size_t(width) * height * texture->BytesPerPixel())
        throw std::out_of_range("The pixels do not fit the texture");
    texture->pixels = std::move(pixels);
    return texture;
}

std::size_t Texture::BytesInMemory() const {
    std::size_t bytes = pixels.capacity();
    for (const Patch& patch : patches) bytes += patch.pixels.capacity();
    return bytes;
}

void Texture::Update(int x, int y, int columns, int rows, std::span<const std::uint8_t> source) {
    const std::size_t rowBytes = std::size_t(columns) * BytesPerPixel();
    const bool inside = x >= 0 && y >= 0 && columns >= 0 && rows >= 0 && x + columns <= width && y + rows <= height;
    if (!inside || format == Format::Target || source.size() < rowBytes * rows)
        throw std::out_of_range("The pixels do not fit the texture");

    if (uploaded) {
        // Copies the rows, since the span does not own them. Bytes beyond the rectangle are left
        // out.
        patches.push_back({x, y, columns, rows, {source.begin(), source.begin() + std::ptrdiff_t(rowBytes * rows)}});
        return;
    }
    // In a Single texture 100 wide, a rectangle at (5, 2) puts its first row at byte 205 and its
    // next at 305.
    for (int row = 0; row < rows; ++row)
        std::ranges::copy(source.subspan(row * rowBytes, rowBytes),
                          pixels.begin() + (std::ptrdiff_t(y + row) * width + x) * BytesPerPixel());
}

}  // namespace Engine
