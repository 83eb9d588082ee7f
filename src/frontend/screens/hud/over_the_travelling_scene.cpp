#include "frontend/screens/hud/over_the_travelling_scene.h"

#include <algorithm>

#include "engine/core/math/math.h"
#include "engine/core/time/time.h"
#include "engine/platform/screen.h"
#include "engine/ui/layout_check.h"
#include "engine/ui/ui.h"
#include "frontend/screens/hud/texts/clear_of_the_scene.h"
#include "gameplay/flow/manager/game_manager.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// How near a piece of the room may come before what gives way does, as a share of the screen's height: a padlock
/// that the balloons push up moves that far in a fade.
constexpr float ReachShare = 0.03f;

}  // namespace

OverTheTravellingScene& OverTheTravellingScene::AddTo(Object& object, Kind kind) {
    auto& over = object.Add<OverTheTravellingScene>();
    over.passing = object.Add<DeclaredOverlap>();
    over.passing->over = object;
    over.passing->overTheScene = true;
    over.passing->SetEnabled(false);
    over.kind = kind;
    if (kind != Kind::Stays) over.group = object.Add<CanvasGroup>();
    return over;
}

bool OverTheTravellingScene::IsInTheWay() const {
    const RectTransform* rect = object.Get<RectTransform>();
    if (!rect) return false;
    // A title keeps clear by its letters, the rest by its whole.
    const Label* label = object.Get<Label>();
    Rect own = label ? rect->LocalToScreen(label->Letters()) : rect->ScreenRect();
    const float reach = ReachShare * Screen::Size().y;
    own = {own.min - Vec2(reach), own.max + Vec2(reach)};
    return std::ranges::any_of(ClearOfTheScene::ShownFaces(), [&](const Rect& piece) { return piece.Overlaps(own); });
}

void OverTheTravellingScene::Update() {
    const GameManager* game = GameManager::Instance();
    const bool atTheEnd = game && game->levelEnd && game->isLastLevelPortion;
    passing->SetEnabled(game && (game->InOpeningPan() || game->InTransition() || atTheEnd));
    if (kind == Kind::Stays) return;
    const bool aside = atTheEnd || (kind == Kind::GivesWay && IsInTheWay());
    group->alpha = MoveTowards(group->alpha, aside ? 0 : 1, Time::UnscaledDelta() / FadeSeconds);
    // What has gone aside lets the finger through to the room.
    group->blocksRaycasts = !aside;
}

}  // namespace Gonflo
