/*
 * Rebuilds a column's layout in a loop, toggling the column between two passes.
 */
#include "framework/components/refresh_vertical_layout_group.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float PauseSeconds = 0.25f;

}  // namespace

void RefreshVerticalLayoutGroup::OnDisable() {
    StopAllRoutines();
    // The routine may be stopped in the frame where the column is off, which would otherwise stay
    // off.
    if (v) v->SetEnabled(true);
}

Routine RefreshVerticalLayoutGroup::Refresh() {
    while (true) {
        RebuildLayout(v->object);
        co_await NextFrame();
        v->SetEnabled(false);
        co_await NextFrame();
        v->SetEnabled(true);
        RebuildLayout(v->object);
        co_await NextFrame();
        co_await Seconds(PauseSeconds);
    }
}

}  // namespace Gonflo
