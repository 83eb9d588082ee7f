#pragma once

#include "engine/render/batch/draw_list.h"

namespace Engine {

/// Builds a shader's program, which the caller owns. Throws `Platform::GraphicsError` with the compiler's words.
unsigned BuildProgram(Shader shader);

}  // namespace Engine
