/*
 * Reads single pixels as colours from 0 to 1, and writes the whole picture as a PNG through
 * SDL_image.
 */
#include "engine/render/image/picture.h"

#include <SDL_image.h>

namespace Engine {

Color Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("No such pixel");
    // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* pixel = &pixels[(std::size_t(y) * width + x) * 4];
    return Color{float(pixel[0]), float(pixel[1]), float(pixel[2]), float(pixel[3])} * (1.f / 255);
}

bool Picture::SavePng(const std::string& path) const {
    // The surface borrows `pixels` without a copy.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace Engine
