#include "frontend/sagamap/saga_map_foot_fade.h"

#include "engine/core/time/time.h"
#include "engine/ui/ui.h"
#include "frontend/sagamap/saga_map_manager.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// How long it takes to fade into the foot, or out of it.
constexpr float FadeSeconds = 0.2f;

}  // namespace

SagaMapFootFade& SagaMapFootFade::Build(Object& root, RectTransform& face) {
    auto& fade = root.Add<SagaMapFootFade>();
    fade.face = face;
    fade.fade = root.GetOrAdd<CanvasGroup>();
    return fade;
}

void SagaMapFootFade::LateUpdate() {
    const Ref<SagaMapManager> map = SagaMapManager::Instance();
    const bool isShown = !map || face->ScreenRect().min.y >= map->FootLine();
    fade->blocksRaycasts = isShown;
    fade->interactable = isShown;
    // The map opens on its resting view, with the node already standing where that view puts it.
    const float step = std::exchange(hasLooked, true) ? Time::UnscaledDelta() / FadeSeconds : 1;
    fade->alpha = MoveTowards(fade->alpha, isShown ? 1 : 0, step);
}

}  // namespace Gonflo
