#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/core.h"
#include "engine/render/graphics.h"

namespace Testing {

/// Draws the present frame. Set GONFLO_SHOTS to a folder to keep the picture there, under that name.
inline Engine::Picture Shoot(std::string_view name) {
    Engine::Picture picture = Engine::Use<Engine::Graphics>().Capture();
    if (const char* folder = std::getenv("GONFLO_SHOTS"); folder && *folder) {
        EXPECT_TRUE(picture.SavePng(fmt::format("{}/{}.png", folder, name)));
    }
    return picture;
}

}  // namespace Testing
