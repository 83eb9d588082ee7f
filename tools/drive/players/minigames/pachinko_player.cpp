/*
 * Grows one large balloon at a time in the launch area, level with the pit whose current value is
 * highest, then waits a moment before the next. Until the game has started the general level
 * player acts instead.
 */
#include "drive/players/minigames/pachinko_player.h"

#include "gameplay/flow/manager/game_manager.h"
#include "minigames/pachinko/mini_game_pachinko_level_pit.h"
#include "minigames/pachinko/pachinko_portion.h"

using namespace Engine;
using namespace Gonflo;

namespace Drive {
namespace {

constexpr float Size = 4.2f;
constexpr int GlanceFrames = 30;

}  // namespace

PachinkoPlayer::PachinkoPlayer(Driver& driver, MiniGamePachinko& pachinko)
    : LevelPlayer(driver, *GameManager::Instance()), pachinko(pachinko) {}

void PachinkoPlayer::Act() {
    if (!game->GameHasStarted()) return LevelPlayer::Act();
    if (!IsRoomInPlay() || !pachinko->IsCalm()) return;

    const auto& neediest = *std::ranges::max_element(pachinko->Portion().levelPits, {},
                                                     [](const auto& pit) { return pit->CurrentValue(); });
    const Rect& area = PachinkoPortion::LaunchArea;
    // Half the balloon's size is kept free at either end, so a pit beyond the left edge gives
    // min.x + 2.1.
    const float x = Clamp(neediest->transform.Position().x, area.min.x + Size / 2, area.max.x - Size / 2);
    Inflate({{x, area.Center().y}, Size});
    Wait(GlanceFrames);
}

}  // namespace Drive
