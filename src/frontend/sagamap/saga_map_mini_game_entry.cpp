/*
 * Puts a button for a level's mini-game on the map and takes a click on it to the game, to a
 * rewarded video or to a toast. `Build` settles the look and the locked state once, while a click
 * asks the video setting again. Both ways into the game meet in `StartMiniGame`, which loads it
 * from the callback of an interstitial.
 */
#include "frontend/sagamap/saga_map_mini_game_entry.h"

#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/sagamap/saga_map_foot_fade.h"
#include "frontend/sagamap/saga_map_manager.h"
#include "frontend/widgets/pointing_hand.h"
#include "minigames/base/mini_game_info.h"
#include "minigames/base/mini_game_progress.h"
#include "publisher/publisher.h"
#include "startup/ads/qz_kelda.h"
#include "startup/config/ab_test_handler.h"
#include "startup/telemetry/qz_analytics.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr const char* Placement = "minigames";

bool VideoOpensLockedGames() {
    return ABTestHandlerSO::Instance().rvForMiniGames.ACTIVATED();
}

}  // namespace

// With a frequency of 5, levels 5 and 10 pass and level 7 does not. The frequency must not be zero
// here, as the remainder would be undefined.
bool SagaMapMiniGameEntry::StandsAt(int level) {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    return hub.MINIGAMES && !hub.SAGAMAP_MINIGAMES && level % hub.miniGameFreqOnSagaMap == 0;
}

SagaMapMiniGameEntry& SagaMapMiniGameEntry::Build(Object& root, int level, bool isUnlocked) {
    auto& entry = root.Add<SagaMapMiniGameEntry>();
    entry.level = level;
    entry.isUnlocked = isUnlocked;
    // Stays null for a locked game that no video can open. That one pointer then gives the
    // question glyph and the grey tone, and leaves out the badge, the hand and the video icon.
    const MiniGameInfo* game = isUnlocked || VideoOpensLockedGames() ? MiniGameInfo::At(level) : nullptr;
    const auto button =
        Kit::IconButton(root, fmt::format("MiniGame {}", level), game ? game->spriteIconForButton : "glyphs/question",
                        game ? Tone::Paper : Tone::Grey)
            .OnClick(entry, &SagaMapMiniGameEntry::OnMiniGameClicked);
    if (game && isUnlocked && MiniGameProgress::Reached(*game) == 0) {
        Kit::Badge(*button->body);
        AddPointingHand(button);
    }
    if (game && !isUnlocked) Kit::Icon(*button->body, "Video", "icons/video", 72).At(Anchor::TopRight, -8, -8);
    SagaMapFootFade::Build(button.Root(), button.Rect());
    return entry;
}

void SagaMapMiniGameEntry::OnMiniGameClicked() {
    // `StartMiniGame` sets the flag, not the click itself, so a video that earned nothing leaves
    // the button ready for another try.
    if (isClicked) return;
    Publisher& publisher = Publisher::Instance();
    if (isUnlocked) {
        QZAnalytics::TrackCustomEvent("ButtonMiniGames", {}, "custom");
        StartMiniGame();
    } else if (VideoOpensLockedGames()) {
        QZKelda::ShowRewardedVideo(*this,
                                   [this](bool earned) {
                                       if (earned) StartMiniGame();
                                   },
                                   {});
    } else {
        publisher.ShowToast(fmt::format("{} {}", Translate("Unlock after level"), level));
    }
}

void SagaMapMiniGameEntry::StartMiniGame() {
    // Set before the interstitial, so that a second click cannot start the game again while the ad
    // is up.
    isClicked = true;
    QZKelda::ShowInterstitial(
        *this, [this] { SagaMapManager::LoadMiniGame(level); }, Placement);
}

}  // namespace Gonflo
