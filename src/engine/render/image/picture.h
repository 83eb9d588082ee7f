#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math/color.h"

namespace Engine {

/// Pixels in memory: four bytes each (RGBA), the top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Counted from the top left. Throws outside the picture.
    Color At(int x, int y) const;
    /// False when the file could not be written.
    [[nodiscard]] bool SavePng(const std::string& path) const;
};

}  // namespace Engine
