#include "gameplay/flow/room/level_end.h"

#include "frontend/screens/hud/aside_while_travelling.h"
#include "gameplay/rooms/room_shell.h"

namespace Gonflo {
namespace {

constexpr float AppearSeconds = 0.3f;

}  // namespace

void LevelEnd::OnLevelEndStart() {
    levelEndHasStarted = true;
    // The chest comes down under the top bar as the camera sets off for it: it shows once the level's title and the
    // rooms' dots have stepped aside.
    if (shell) shell->FadeTo(1, AppearSeconds).SetDelay(AsideWhileTravelling::FadeSeconds);
}

}  // namespace Gonflo
