#include "theme/widgets/progress_bar.h"

#include "engine/render/batch/batch.h"
#include "theme/format.h"
#include "theme/widgets/slab.h"

using namespace Engine;

namespace Theme {
namespace {

/// The track's rim around the bar, as a share of its height.
constexpr float RimShare = 0.11f;

}  // namespace

void ProgressBar::SetProgress(std::int64_t current, std::int64_t total) {
    fillAmount = total > 0 ? Clamp01(float(current) / float(total)) : 1;
    label->SetText(Kit::Number(current) + "/" + Kit::Number(total));
}

void ProgressBar::Draw(Batch& batch) const {
    batch.DrawBox(rect.LocalRect(), {trackColor, BoxStyle::Round});
    const float fill = Fill();
    if (!(fill > 0)) return;

    // It starts as a circle, so that its ends stay round.
    Rect bar = Insets(rect.Height() * RimShare).Shrink(rect.LocalRect());
    const float height = bar.Size().y;
    bar.max.x = Lerp(bar.min.x + height, bar.max.x, fill);
    DrawSlab(batch, bar, tone, {.radius = height / 2, .lip = 0});
}

}  // namespace Theme
