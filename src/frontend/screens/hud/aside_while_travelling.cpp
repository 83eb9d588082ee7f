#include "frontend/screens/hud/aside_while_travelling.h"

#include "engine/core/math/math.h"
#include "engine/core/time/time.h"
#include "engine/ui/ui.h"
#include "gameplay/flow/manager/game_manager.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float FadeSeconds = 0.25f;

}  // namespace

AsideWhileTravelling& AsideWhileTravelling::AddTo(Object& object, When when) {
    auto& aside = object.Add<AsideWhileTravelling>();
    aside.group = object.Add<CanvasGroup>();
    aside.when = when;
    return aside;
}

void AsideWhileTravelling::Update() {
    const GameManager* game = GameManager::Instance();
    const bool chestShows = when != When::Travelling && game && game->levelEnd && game->isLastLevelPortion;
    const bool moving = when != When::ForTheChest && game && (game->InOpeningPan() || game->InTransition());
    const bool travelling = moving || chestShows;
    group->alpha = MoveTowards(group->alpha, travelling ? 0 : 1, Time::UnscaledDelta() / FadeSeconds);
    // What is going or gone lets the finger through to the room.
    group->blocksRaycasts = !travelling;
}

}  // namespace Gonflo
