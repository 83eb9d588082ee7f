#include "engine/render/image/svg.h"

#include <SDL_image.h>

#include <pugixml.hpp>
#include <sstream>

namespace Engine::Svg {

Vec2 SizeOf(std::string_view svg) {
    pugi::xml_document document;
    document.load_buffer(svg.data(), svg.size());
    const pugi::xml_node root = document.child("svg");
    Vec2 size{root.attribute("width").as_float(), root.attribute("height").as_float()};
    if (size.x <= 0 || size.y <= 0) {
        Vec2 origin;
        std::istringstream(root.attribute("viewBox").value()) >> origin.x >> origin.y >> size.x >> size.y;
    }
    return size.x > 0 && size.y > 0 ? size : Vec2(0);
}

Picture Rasterize(std::string_view svg, Vec2 size) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromConstMem(svg.data(), int(svg.size())),
                                                                    SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source.get(), CeilToInt(size.x), CeilToInt(size.y)), SDL_FreeSurface);
    if (!surface) return {};

    // The library rounds sizes up, and rounding noise would leave a blank last row or column.
    Picture picture{std::min(surface->w, CeilToInt(size.x)), std::min(surface->h, CeilToInt(size.y))};
    picture.pixels.resize(std::size_t(picture.width) * picture.height * 4);
    std::uint8_t* out = picture.pixels.data();
    for (int y = 0; y < picture.height; ++y) {
        const auto* in = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < picture.width; ++x, in += 4, out += 4) {
            for (int channel = 0; channel < 3; ++channel) out[channel] = std::uint8_t((in[channel] * in[3] + 127) / 255);
            out[3] = in[3];
        }
    }
    return picture;
}

}  // namespace Engine::Svg
