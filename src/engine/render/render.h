#pragma once

// What a template needs to put something on the screen.
#include "engine/render/camera.h"
#include "engine/render/flat/line_renderer.h"
#include "engine/render/flat/shape_renderer.h"
#include "engine/render/flat/sprite_renderer.h"
#include "engine/render/flat/trail_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/mesh/primitives.h"
#include "engine/render/particles/particle_system.h"
