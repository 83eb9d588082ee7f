/*
 * Derives darker colours from the wall materials' current colour, either written back by `Deepen`
 * or returned by `Ghost`.
 */
#include "minigames/base/wall_colors.h"

#include "engine/render/material.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo::WallColors {
namespace {

constexpr float HueShift = 0.1f;
constexpr float Richer = 0.25f;
constexpr float WallDarker = 0.25f;
constexpr float GhostDarker = 0.75f;
constexpr float GhostAlpha = 0.25f;

Color Shifted(const Material& wall, float darker) {
    return wall.GetColor().ShiftedHsv(HueShift, Richer, -darker);
}

}  // namespace

// Works on the colour already there, so a second call shifts it again, and a `Ghost` taken
// afterwards starts from the deepened walls.
void Deepen() {
    for (const MaterialPtr& wall : {GlobalVariables::Instance().wallMat1, GlobalVariables::Instance().wallMat2})
        wall->SetColor(Shifted(*wall, WallDarker));
}

Color Ghost() {
    return Shifted(*GlobalVariables::Instance().wallMat1, GhostDarker).WithAlpha(GhostAlpha);
}

}  // namespace Gonflo::WallColors
