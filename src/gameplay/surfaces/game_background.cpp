/*
 * Shows or hides a room's backdrop once, at start; a LevelEnd on the parent overrules the flag.
 */
#include "gameplay/surfaces/game_background.h"

#include "engine/render/renderer.h"
#include "gameplay/flow/room/level_end.h"

namespace Gonflo {

void GameBackground::Start() {
    if (object.Parent() && object.Parent()->Get<LevelEnd>()) hideBackground = false;
    if (bg) bg->SetEnabled(!hideBackground);
}

}  // namespace Gonflo
