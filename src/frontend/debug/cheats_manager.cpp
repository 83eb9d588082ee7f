/*
 * Collects the builders of the debug panel's lines at start, and runs them when the panel first
 * has content to fill. The static methods below are what the buttons call, and they pass each
 * change on to the level, currency or scene code.
 */
#include "frontend/debug/cheats_manager.h"

#include "economy/boosters/boosters.h"
#include "economy/currency/currency_manager.h"
#include "engine/ui/ui.h"
#include "frontend/debug/brassfold_console_commands.h"
#include "frontend/debug/cheat_widgets.h"
#include "frontend/debug/fps_button.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/score/current_level.h"
#include "publisher/publisher.h"
#include "startup/config/constants.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float LineHeight = 106;

}  // namespace

CheatsManager& CheatsManager::Build(Object& root) {
    auto& manager = root.Add<CheatsManager>();
    // Filled after the component is added, which is early enough because the builders wait for a
    // panel toggle. Their order here is the order in which the lines are created.
    auto& lines = manager.cheatsPrefabs;
    lines = {Cheats::LevelCheatHandler, Cheats::CoinsCheatHandler};
    for (GenericBoosterConfig* booster : Boosters::Instance().All())
        lines.push_back([booster](Object& line) { Cheats::BoostersCheatHandler(line, *booster); });
    lines.insert(lines.end(), {Cheats::DailyCheatsHandler, Cheats::MinigamesCheatHandler, Cheats::SkinsCheatHandler,
                               Cheats::ReloadCheat, FPSButton::Build, BrassfoldConsoleCommands::Build,
                               Cheats::TraceLevelCheat, Cheats::ScreenshotCheat});
    return manager;
}

void CheatsManager::Awake() {
    // A second instance removes itself before it subscribes, otherwise each line would be built
    // twice.
    if (Instance() != this) return object.Destroy();
    Publisher::Instance().debugPanelToggled.Subscribe(*this, &CheatsManager::OnDebugButtonClicked);
}

void CheatsManager::OnDebugButtonClicked(bool) {
    Object* panel = Publisher::Instance().DebugPanelContent();
    // Returning before the unsubscribe keeps the handler alive, so the next toggle tries again.
    if (!panel) return;
    // From here the lines will be built, and later toggles must not add them again.
    Publisher::Instance().debugPanelToggled.Unsubscribe(*this);
    for (const auto& build : cheatsPrefabs) {
        Instantiate("Cheat", panel, [&](Object& line) {
            RectOf(line).SetPlace(Place::Fill().Height(LineHeight));
            build(line);
        });
    }
}

int CheatsManager::GetCurrentLevel() {
    return CurrentLevel::Get();
}

void CheatsManager::SetLevel(int level) {
    CurrentLevel::Set(level);
}

void CheatsManager::AddLevel(int amount) {
    // The sum is held at the limits of int instead of overflowing, and then kept from going below
    // 0: at level 0, a step of -1 stays at 0.
    SetLevel(std::max(SaturatingAdd(GetCurrentLevel(), amount), 0));
}

int CheatsManager::GetCurrentCoins() {
    return CurrencyManager::Coins();
}

void CheatsManager::AddCoins(int amount) {
    CurrencyManager::Instance()->AddCoins(amount, TransactionInfo::Cheat);
}

void CheatsManager::Reload() {
    // The win's screens outlast the scene, and only its manager closes them.
    if (const GameManager* game = GameManager::Instance(); game && game->isSuccess)
        return Publisher::Instance().ShowToast("Leave the win screen first");
    Use<Scenes>().Load(SceneIndex::Level);
}

}  // namespace Gonflo
