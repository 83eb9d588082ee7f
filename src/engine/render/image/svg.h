#pragma once

#include <string_view>

#include "engine/core/math/math.h"
#include "engine/render/image/picture.h"

namespace Engine::Svg {

/// The root element's width and height, else its view box's; zero when it states neither.
Vec2 SizeOf(std::string_view svg);
/// As large as fits in `size`, with the colour multiplied by the alpha. Empty when the text cannot be drawn.
Picture Rasterize(std::string_view svg, Vec2 size);

}  // namespace Engine::Svg
