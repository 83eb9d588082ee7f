#include "frontend/screens/hud/texts/balloons_below.h"

#include "engine/core/time/time.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"
#include "frontend/screens/hud/texts/clear_of_the_scene.h"
#include "gameplay/balloons/balloon_manager.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// A word waits no longer than this for the balloons to pass, and then shows no more.
constexpr float MostWaitSeconds = 1.2f;
/// How far below the word the balloons stay while it shows, as a share of the screen's height: they rise back fast.
constexpr float GiveWayShare = 0.03f;

}  // namespace

BalloonsBelow::BalloonsBelow(const Object& word, float middleShare, float halfHeight)
    : line(middleShare - halfHeight * Canvas::RootOf(word)->ScaleFactor() / Screen::Size().y - GiveWayShare),
      bottom(line * Screen::Size().y),
      top((2 * middleShare - line) * Screen::Size().y),
      latest(Time::UnscaledNow() + MostWaitSeconds) {}

Wait BalloonsBelow::Passed() const {
    return Until([this] { return !Reached() || Time::UnscaledNow() >= latest; });
}

bool BalloonsBelow::Reached() const {
    const auto isAcross = [this](const Rect& enemy) { return enemy.max.y > bottom && enemy.min.y < top; };
    return BalloonManager::AnyReaches(line) || std::ranges::any_of(ClearOfTheScene::Enemies(), isAcross);
}

}  // namespace Gonflo
