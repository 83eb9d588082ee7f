#include "frontend/sagamap/saga_map_trail.h"

#include "engine/render/batch/batch.h"
#include "theme/palette.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr int Dots = 4;
constexpr float DotRadius = 11;
/// The dots keep to this stretch of the way, between one balloon and the island above it.
constexpr float FirstDot = 0.42f;
constexpr float LastDot = 0.84f;

}  // namespace

Rect SagaMapTrail::Extent() const {
    return Insets(2 * DotRadius).Grow({glm::min(Vec2(0), step), glm::max(Vec2(0), step)});
}

void SagaMapTrail::Draw(Batch& batch) const {
    for (int dot = 0; dot < Dots; ++dot) {
        const float t = Lerp(FirstDot, LastDot, float(dot) / (Dots - 1));
        // It rises first and turns in late, to pass beside the island.
        const Vec2 center{step.x * t * t * t * 0.72f, step.y * t};
        const float lit = Clamp01(fillAmount * Dots - float(dot));
        batch.DrawCircle(center, DotRadius, Color::White.WithAlpha(0.7f));
        if (lit == 0) continue;
        batch.DrawCircle(center, (DotRadius + 4) * lit, Color::White);
        batch.DrawCircle(center, DotRadius * lit, {Palette::Yellow, Palette::Gold});
    }
}

}  // namespace Gonflo
