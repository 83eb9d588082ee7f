/*
 * Marks the ending as started and fades the room's shell, if there is one, to full.
 */
#include "gameplay/flow/room/level_end.h"

#include "gameplay/rooms/room_shell.h"

namespace Gonflo {
namespace {

constexpr float AppearSeconds = 0.3f;

}  // namespace

void LevelEnd::OnLevelEndStart() {
    levelEndHasStarted = true;
    if (shell) shell->FadeTo(1, AppearSeconds);
}

}  // namespace Gonflo
