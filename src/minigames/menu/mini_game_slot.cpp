/*
 * Mini-games are placed at regular steps along the saga levels, and everything else about a slot
 * follows from that level and its index in the list. The player's current saga level decides what
 * is passed, and the index sets the price. Pay takes coins but unlocks nothing, and Load hands the
 * level to the saga map.
 */
#include "minigames/menu/mini_game_slot.h"

#include "economy/currency/currency_manager.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/sagamap/saga_map_manager.h"
#include "gameplay/flow/score/current_level.h"
#include "minigames/base/mini_game_progress.h"
#include "publisher/publisher.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/telemetry/qz_analytics.h"
#include "startup/telemetry/transaction_info.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int PriceStep = 250;

/// The saga level of the last game passed.
int LastPassed() {
    // Rounds down to a multiple of the frequency, which must not be 0. With 10, level 23 gives 20,
    // and level 7 gives 0, meaning none.
    const int level = CurrentLevel::Get();
    return level - level % ABTestHandlerSO::Instance().miniGameFreqOnSagaMap;
}

}  // namespace

std::vector<MiniGameSlot> MiniGameSlot::All() {
    std::vector<MiniGameSlot> slots;
    for (int index = 0; index < GlobalVariables::Instance().MiniGameLevelsLength(); ++index) {
        const int level = (index + 1) * ABTestHandlerSO::Instance().miniGameFreqOnSagaMap;
        // Places without a game are skipped but keep their index, so the prices and levels of
        // later games do not shift.
        if (const MiniGameInfo* game = MiniGameInfo::At(level)) slots.push_back({game, index, level});
    }
    return slots;
}

bool MiniGameSlot::IsOneWaiting() {
    // The first test excludes the game's own level, which is not won yet. With a frequency of 10,
    // level 20 gives false, while 21 gives true if the highest game opened is below 20.
    return CurrentLevel::Get() > LastPassed() && MiniGameProgress::HighestOpened() < LastPassed();
}

std::string& MiniGameSlot::LoadedMiniGameName() {
    struct Loaded {
        std::string name;
    };
    return Use<Loaded>().name;
}

bool MiniGameSlot::IsPassed() const {
    // Being on the level is not enough: a game at level 10 is passed from level 11.
    return CurrentLevel::Get() > level;
}

int MiniGameSlot::CoinsToUnlock() const {
    // The price grows by PriceStep with each place: index 1 costs 500 and index 2 costs 750.
    return indexInList > 0 ? PriceStep * (indexInList + 1) : 0;
}

bool MiniGameSlot::Pay() const {
    CurrencyManager& wallet = *CurrencyManager::Instance();
    // Having exactly the price is enough. Otherwise the toast names both ways to open the game,
    // and no coins are spent.
    if (wallet.CoinCurrency().Value() < CoinsToUnlock()) {
        Publisher::Instance().ShowToast(
            fmt::format("{} {} {} {}", Condition(), Translate("or with"), CoinsToUnlock(), Translate("coins")));
        return false;
    }
    wallet.SpendCoins(CoinsToUnlock(), {TransactionPlacement::Null, TransactionSubPlacement::mini_games});
    return true;
}

void MiniGameSlot::Load() const {
    SagaMapManager::LoadMiniGame(level);
}

bool MiniGameSlot::ShowInterstitial(const Tracked& owner, std::function<void()> then) {
    if (!ABTestHandlerSO::Instance().showInterstitalMiniGamesButtonClicked) return false;
    QZKelda::ShowInterstitial(owner, std::move(then), "minigames");
    return true;
}

void MiniGameSlot::TrackChosen() const {
    QZAnalytics::TrackCustomEvent(game->miniGameTitle, {}, "custom");
}

std::string MiniGameSlot::Title() const {
    return Translate(game->miniGameTitle);
}

std::string MiniGameSlot::Condition() const {
    return fmt::format("{} {}", Translate("Unlock after level"), level);
}

Theme::Tone MiniGameSlot::Tone() const {
    const Color color = game->backgroundButtonColor;
    // From top to lip: a paler and brighter shade, the colour itself, and a darker, more saturated
    // one that MiniGameButton also uses to outline the title.
    return {color.ShiftedHsv(0, -0.3f, 0.3f), color, color.ShiftedHsv(-0.05f, 1, -0.25f)};
}

}  // namespace Gonflo
