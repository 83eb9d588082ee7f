/*
 * Measures SVG text and draws it into pixels through SDL_image. Rasterize first rewrites the
 * gradients into a form that the library reads rightly, then has the text drawn at the size asked
 * for, and copies the surface into tightly packed rows while multiplying the colours by the alpha.
 */
#include "engine/render/image/svg.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <pugixml.hpp>
#include <sstream>

namespace Engine::Svg {
namespace {

/// A gradient's bare numbers are shares of the shape's box, but the library reads them as pixels.
std::string WithGradientsInPercent(std::string_view svg) {
    pugi::xml_document document;
    // Text that does not parse goes on unchanged.
    if (!document.load_buffer(svg.data(), svg.size())) return std::string(svg);
    for (const pugi::xpath_node& found : document.select_nodes("//linearGradient | //radialGradient")) {
        const pugi::xml_node gradient = found.node();
        // These lengths are in the drawing's own coordinates, not shares of a box, so they must
        // stay as they are.
        if (std::string_view(gradient.attribute("gradientUnits").value()) == "userSpaceOnUse") continue;
        for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
            pugi::xml_attribute length = gradient.attribute(name);
            // A bare 0.25 becomes 25%; a length already in percent would otherwise be multiplied
            // twice.
            if (length && !std::string_view(length.value()).ends_with('%'))
                length.set_value(fmt::format("{}%", 100 * length.as_float()).c_str());
        }
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

}  // namespace

Vec2 SizeOf(std::string_view svg) {
    pugi::xml_document document;
    document.load_buffer(svg.data(), svg.size());
    // Without such a root the node is null, and its attributes read as 0, which ends in a size of
    // zero.
    const pugi::xml_node root = document.child("svg");
    Vec2 size{root.attribute("width").as_float(), root.attribute("height").as_float()};
    if (size.x <= 0 || size.y <= 0) {
        Vec2 origin;
        // A view box of "0 0 24 32" gives 24 by 32; the origin is read only to get past it.
        std::istringstream(root.attribute("viewBox").value()) >> origin.x >> origin.y >> size.x >> size.y;
    }
    return size.x > 0 && size.y > 0 ? size : Vec2(0);
}

Picture Rasterize(std::string_view svg, Vec2 size) {
    const std::string text = WithGradientsInPercent(svg);
    // The stream reads `text` in place, so `text` must outlive it. Loading does not close the
    // stream; the pointer does.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromConstMem(text.data(), int(text.size())),
                                                                    SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source.get(), CeilToInt(size.x), CeilToInt(size.y)), SDL_FreeSurface);
    if (!surface) return {};

    // The library rounds sizes up, and rounding noise would leave a blank last row or column.
    Picture picture{std::min(surface->w, CeilToInt(size.x)), std::min(surface->h, CeilToInt(size.y))};
    picture.pixels.resize(std::size_t(picture.width) * picture.height * 4);
    std::uint8_t* out = picture.pixels.data();
    for (int y = 0; y < picture.height; ++y) {
        // Starts each row from the pitch, as the surface may pad its rows.
        const auto* in = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < picture.width; ++x, in += 4, out += 4) {
            // Adding 127 rounds to the nearest: 150 at alpha 200 gives 30127 / 255 = 118, where
            // plain division would give 117.
            for (int channel = 0; channel < 3; ++channel)
                out[channel] = std::uint8_t((in[channel] * in[3] + 127) / 255);
            out[3] = in[3];
        }
    }
    return picture;
}

}  // namespace Engine::Svg
