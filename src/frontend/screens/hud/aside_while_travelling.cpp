#include "frontend/screens/hud/aside_while_travelling.h"

#include "engine/core/time/time.h"
#include "engine/ui/ui.h"
#include "gameplay/flow/manager/game_manager.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float FadeSeconds = 0.25f;

}  // namespace

AsideWhileTravelling& AsideWhileTravelling::AddTo(Object& object) {
    auto& aside = object.Add<AsideWhileTravelling>();
    aside.group = object.Add<CanvasGroup>();
    return aside;
}

void AsideWhileTravelling::Update() {
    const GameManager* game = GameManager::Instance();
    const bool travelling = game && (game->InOpeningPan() || game->InTransition());
    const float step = Time::UnscaledDelta() / FadeSeconds;
    group->alpha = travelling ? std::max(0.f, group->alpha - step) : std::min(1.f, group->alpha + step);
}

}  // namespace Gonflo
