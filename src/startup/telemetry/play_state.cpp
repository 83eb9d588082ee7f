#include "startup/telemetry/play_state.h"

#include "gameplay/flow/score/current_level.h"

namespace Gonflo {

PlayState PlayState::Current() {
    PlayState play;
    play.loadedLevel = CurrentLevel::Get();
    return play;
}

}  // namespace Gonflo
