#include "frontend/screens/hud/aside_while_travelling.h"

#include <algorithm>

#include "engine/core/math/math.h"
#include "engine/core/time/time.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"
#include "frontend/screens/hud/texts/clear_of_the_scene.h"
#include "gameplay/flow/manager/game_manager.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// How near a piece of the room may come before what stands in the top bar gives way, as a share of the screen's
/// height: a padlock that the balloons push up moves that far in a fade.
constexpr float ReachShare = 0.03f;

/// Where the room's pieces show on screen, gathered once a frame for all that give way to them: each gathering walks
/// the whole scene.
struct ShownFaces {
    std::int64_t frame = -1;
    std::vector<Rect> faces;
};

const std::vector<Rect>& ShownThisFrame() {
    ShownFaces& shown = Use<ShownFaces>();
    if (shown.frame != Time::FrameCount()) shown = {Time::FrameCount(), ClearOfTheScene::ShownFaces()};
    return shown.faces;
}

}  // namespace

AsideWhileTravelling& AsideWhileTravelling::AddTo(Object& object, When when) {
    auto& aside = object.Add<AsideWhileTravelling>();
    aside.group = object.Add<CanvasGroup>();
    aside.when = when;
    return aside;
}

bool AsideWhileTravelling::IsInTheWay() const {
    const RectTransform* rect = object.Get<RectTransform>();
    if (!rect) return false;
    // A title keeps clear by its letters, the rest by its whole.
    const Label* label = object.Get<Label>();
    Rect own = label ? rect->LocalToScreen(label->Letters()) : rect->ScreenRect();
    const float reach = ReachShare * Screen::Size().y;
    own = {own.min - Vec2(reach), own.max + Vec2(reach)};
    return std::ranges::any_of(ShownThisFrame(), [&](const Rect& piece) { return piece.Overlaps(own); });
}

void AsideWhileTravelling::Update() {
    const GameManager* game = GameManager::Instance();
    const bool chestShows = when != When::Travelling && game && game->levelEnd && game->isLastLevelPortion;
    const bool moving = when != When::ForTheChest && game && (game->InOpeningPan() || game->InTransition());
    const bool travelling = moving || chestShows || (when == When::InTheTopBar && IsInTheWay());
    group->alpha = MoveTowards(group->alpha, travelling ? 0 : 1, Time::UnscaledDelta() / FadeSeconds);
    // What is going or gone lets the finger through to the room.
    group->blocksRaycasts = !travelling;
}

}  // namespace Gonflo
