/*
 * Runs the page on which the player swipes through the mini-games, unlocks them and starts one.
 * Openings go through `Show`, where `MayOpen` can refuse or postpone them, `RefreshCards` settles
 * which cards are open and `OnSnapIndexChanged` matches title and buttons to the chosen card.
 * Cards keep a fixed index in `carouselItems` while their places in the endless row turn, and
 * `rotation` converts between the two. `onHidden` holds what must follow closing, and its presence
 * also marks an opening over the win screen.
 */
#include "minigames/carousel/mini_games_carousel_manager.h"

#include "economy/currency/skip_it_component.h"
#include "economy/rewards/daily/reward_dressing.h"
#include "engine/storage/prefs.h"
#include "framework/events/game_events.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/canvas_order.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/score/current_level.h"
#include "minigames/base/mini_game_level.h"
#include "minigames/base/mini_game_progress.h"
#include "minigames/carousel/loop_scroll_rect_snapped.h"
#include "minigames/carousel/mini_game_carousel_item.h"
#include "minigames/menu/mini_games_manager.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "startup/feature_switches.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

// The last level whose start asked for the carousel, so that starting it again doesn't ask twice.
constexpr const char* LastLevelKey = "MiniGameCarouselLastLevel";
// Wins counted toward the next locked card since the last reset.
constexpr const char* WinCountKey = "MiniGameUnlockProgressionLevelCount";

/// Just under the confetti, because it opens over the win screen.
constexpr int Order = CanvasOrder::Confetti - 1;
constexpr Vec2 CardPlace{600, 820};
// Raised to the power of the distance from the middle: a card 600 units away is drawn at about
// 0.74 of its size.
constexpr float ScalePerUnit = 0.9995f;
constexpr float LeastScale = 0.1f;
constexpr float NoticeableProgress = 0.01f;

}  // namespace

MiniGamesCarouselManager& MiniGamesCarouselManager::Build(Object& root) {
    auto& carousel = root.Add<MiniGamesCarouselManager>();
    Kit::Canvas(root, Order);
    Object& popup = Kit::Group(root, "Popup").Hidden();
    carousel.containerGo = popup;

    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    // Switched off, the carousel has no cards, and `MayOpen` refuses for that reason.
    // `containerGo` must be set before this return, because `Hide` and `Update` use it.
    if (hub.brassfoldMaster.isEnabled || !hub.miniGamesCarousel.ACTIVATED()) return carousel;

    // A whole page: the win screen's ribbon behind it would show through its header.
    Kit::Dim(popup, Palette::Ink);
    Kit::Sunburst(popup).At(Anchor::Center, 0, 20);
    RewardDressing::AddCoinCounter(Kit::SafeArea(popup));
    Kit::Ribbon(popup, "Header", Translate("Mini-games"), Tone::Purple).Size(640, 150).At(Anchor::Center, 0, 670);
    carousel.miniGameTitle = Kit::Title(popup, "Title", "").Width(960).At(Anchor::Center, 0, 505);
    carousel.AddCards(popup);
    carousel.AddButtons(popup);

    Framework::GameEvents& events = Framework::Events();
    events.onGameManagerStarted.Listen(carousel, &MiniGamesCarouselManager::OnLevelStarted);
    // The first level completed ends the holding back of openings that `MayOpen` applies to a
    // fresh start.
    events.levelCompletedEvent.Listen(carousel, [&carousel](int, bool, int) { carousel.freshStartDontShow = false; });
    events.sagaMapEvent.Listen(carousel, [&carousel](bool isOpen) {
        if (isOpen) carousel.OnSageMapLoaded();
    });
    return carousel;
}

void MiniGamesCarouselManager::AddCards(Object& popup) {
    // The row has no end: past the last game comes the first again.
    scrollRectSnapped = Kit::Add<LoopScrollRectSnapped>(popup, "Cards", CardPlace).At(Anchor::Center, 0, 10);
    // Turns a place in the row back into a card index, the reverse of `PositionOf`. With 5 cards
    // and a rotation of 3, card 4 is at place 2, and place 2 gives Wrap(-1, 5), which is 4 again.
    scrollRectSnapped->onSnapIndexChanged.Subscribe(
        *this, [this](int position) { OnSnapIndexChanged(Wrap(position - rotation, int(carouselItems.size()))); });
    // The row raises this before the new snap index, so the handler above already works with the
    // new rotation.
    scrollRectSnapped->onContentsReorganized.Subscribe(
        *this, [this](int shift) { rotation = Wrap(rotation + shift, int(carouselItems.size())); });
    for (const MiniGameSlot& slot : MiniGameSlot::All()) {
        auto& card = MiniGameCarouselItem::Build(scrollRectSnapped->AddCard(slot.game->name), slot);
        // The size is read before this card is appended, so it is the card's own index. The row
        // moves to the card because a side card's price can be pressed too.
        card.bought.Subscribe(*this, [this, index = int(carouselItems.size())] {
            scrollRectSnapped->SnapToContent(PositionOf(index));
            OnSnapIndexChanged(index);
        });
        // The wins have been spent on this card, so the next locked one starts from zero.
        card.filled.Subscribe(*this, [this] {
            ResetProgression();
            OnSnapIndexChanged(currentSelectedIndex);
        });
        carouselItems.emplace_back(card);
    }
}

void MiniGamesCarouselManager::AddButtons(Object& popup) {
    playButton = Kit::Button(popup, "Play", Translate("PLAY"))
                     .At(Anchor::Center, 0, -540)
                     .OnClick(*this, &MiniGamesCarouselManager::OnPlayButtonClicked)
                     .Root();
    // Shares its place with the play button; `OnSnapIndexChanged` shows one of the two.
    unlockButton = AddUi(popup, "UnlockOffer", Place::Center(0, -540).Size(760, 180));
    SkipItComponent::Build(*unlockButton,
                           {.buttonName = "Unlock", .text = Translate("UNLOCK NOW"), .rewardTypeName = "minigames"})
        .onRvWatchCallback.Subscribe(*this, &MiniGamesCarouselManager::UnlockCurrentMiniGame);

    const auto hide = &MiniGamesCarouselManager::Hide;
    popup.Add<CloseMiniGamesSwitch>().variants = {
        Kit::CloseButton(popup).At(Anchor::Center, 430, 670).OnClick(*this, hide).Root(),
        Kit::TextButton(popup, "Close", Translate("No thanks")).At(Anchor::Center, 0, -710).OnClick(*this, hide).Root(),
    };
}

void MiniGamesCarouselManager::OnLevelStarted() {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    const int level = CurrentLevel::Get();
    const int frequency = hub.miniGameFreqOnSagaMap;
    // With a frequency of 5, levels 6, 11 and 16 are due. Level 1 would also divide evenly, which
    // the first test rules out for frequencies above 1.
    const bool isDue = (level >= frequency && (level - 1) % frequency == 0) || showOnNextLevel;
    // Closes a carousel left open and runs its callback before the grid chosen there is shown.
    Hide();
    ShowChosenGrid();
    if (!isDue || !GlobalVariables::Instance().IsNormalMode() || hub.miniGamesProgressionAtEnd.ACTIVATED()) return;
    if (Prefs::GetInt(LastLevelKey, -1) >= level) return;
    // Marked before `Show`, so the level counts as used even if the opening is refused. A refusal
    // because of a fresh start sets `showOnNextLevel`, which makes the next level due.
    Prefs::SetInt(LastLevelKey, level);
    Show({}, {});
}

void MiniGamesCarouselManager::OnSageMapLoaded() {
    ShowChosenGrid();
    // The exchange uses up the postponed request, so one refusal leads to one opening on the map.
    if (std::exchange(showOnHome, false)) Show({}, {.forceOpen = true, .fromSagaMap = true});
}

// Not a plain question: a refusal may leave a note for later. `showOnHome` moves the opening to
// the saga map, and `showOnNextLevel` moves it to the next level start. A forced opening skips the
// level 1 and fresh start tests, but not the one for the saga map.
bool MiniGamesCarouselManager::MayOpen(Opening opening) {
    if (carouselItems.empty()) return false;
    if (ABTestHandlerSO::Instance().miniGamesPopup.showOnHome && !opening.fromSagaMap) {
        showOnHome = true;
        return false;
    }
    if (!opening.forceOpen && CurrentLevel::Get() == 1) return false;
    showOnNextLevel = freshStartDontShow && !opening.forceOpen;
    return !showOnNextLevel;
}

void MiniGamesCarouselManager::Show(std::function<void()> callback, Opening opening) {
    // A refused opening runs the callback at once, so whatever waits for the carousel to close
    // still goes on.
    if (!MayOpen(opening)) return callback ? callback() : void();
    onHidden = std::move(callback);
    containerGo->SetActive(true);
    const int chosen = RefreshCards(opening.progression);
    scrollRectSnapped->SnapToContent(PositionOf(chosen));
    OnSnapIndexChanged(chosen);
}

// Updates the cards and returns the one to show first: the last that is open or receives progress.
// With 3 wins at a frequency of 5, the share is 0.6; if cards 0 and 1 are open and the rest
// locked, card 2 gets it and is chosen. Without progress the choice is card 1.
int MiniGamesCarouselManager::RefreshCards(bool progression) {
    float progress =
        progression ? float(Prefs::GetInt(WinCountKey)) / float(ABTestHandlerSO::Instance().miniGameFreqOnSagaMap) : 0;
    int chosen = 0;
    for (int index = 0; index < std::ssize(carouselItems); ++index) {
        MiniGameCarouselItem& card = *carouselItems[index];
        const bool isOpen =
            card.Unlocked() || card.Slot().IsPassed() || MiniGameProgress::IsUnlockedEarly(*card.Slot().game);
        // It all goes to the first locked card.
        const float share = isOpen ? 0 : std::exchange(progress, 0.f);
        card.UpdateItem(isOpen, share);
        if (isOpen || share > 0) chosen = index;
    }
    return chosen;
}

void MiniGamesCarouselManager::Hide() {
    containerGo->SetActive(false);
    // Taken out before it runs, so the callback can call `Hide` or `Show` again without being run
    // twice or wiping a new one.
    if (const auto callback = std::exchange(onHidden, {})) callback();
}

void MiniGamesCarouselManager::Update() {
    if (!containerGo->ActiveSelf()) return;
    for (int index = 0; index < std::ssize(carouselItems); ++index) {
        const float distance = scrollRectSnapped->DistanceOf(PositionOf(index));
        carouselItems[index]->container->transform.SetLocalScale(
            std::max(LeastScale, std::pow(ScalePerUnit, distance)));
        // `FadeDetails` expects cards rather than units, hence the division by the width of one
        // place.
        carouselItems[index]->FadeDetails(distance / scrollRectSnapped->rect.Width());
    }
}

int MiniGamesCarouselManager::PositionOf(int index) const {
    return Wrap(index + rotation, int(carouselItems.size()));
}

// Takes a card index, not a place in the row. It must also be called after a card unlocks, since
// the title and the buttons depend on that.
void MiniGamesCarouselManager::OnSnapIndexChanged(int index) {
    currentSelectedIndex = index;
    const MiniGameCarouselItem& card = *carouselItems[index];
    miniGameTitle->SetText(card.Unlocked() ? card.Slot().Title() : card.Slot().Condition());
    playButton->SetActive(card.Unlocked());
    unlockButton->SetActive(!card.Unlocked());
}

void MiniGamesCarouselManager::OnPlayButtonClicked() {
    const MiniGameSlot& slot = carouselItems[currentSelectedIndex]->Slot();
    MiniGameProgress::RecordOpened(slot.level);
    slot.TrackChosen();
    MiniGamesManager* page = MiniGamesManager::Instance();
    if (!page) return;
    // Over the win screen this scene is about to go, and its grid with it.
    if (!onHidden) return page->ShowMiniGameGridPage(slot);
    // Stored before `Hide`, because `Hide` runs the callback, and what follows it may already ask
    // for the chosen grid.
    chosenOverWinScreen = currentSelectedIndex;
    Hide();
}

void MiniGamesCarouselManager::ShowChosenGrid() {
    // The choice is cleared even when no grid can be shown, so it can't turn up at a later,
    // unrelated moment.
    const std::optional<int> chosen = std::exchange(chosenOverWinScreen, {});
    MiniGamesManager* page = MiniGamesManager::Instance();
    if (chosen && page && !MiniGameLevel::Current()) page->ShowMiniGameGridPage(carouselItems[*chosen]->Slot());
}

// Runs once the offer's reward is granted. After a win the player stays on the page with the card
// open; otherwise the game's grid opens right away.
void MiniGamesCarouselManager::UnlockCurrentMiniGame() {
    MiniGameCarouselItem& card = *carouselItems[currentSelectedIndex];
    // The card may have opened in the meantime, for instance by its bar filling up.
    if (card.Unlocked()) return;
    const GameManager* game = GameManager::Instance();
    const bool isAfterWin =
        ABTestHandlerSO::Instance().miniGamesProgressionAtEnd.ACTIVATED() && game && game->isSuccess;
    // Only the card that the wins were filling uses them up. Unlocking another one leaves the
    // count for the first locked card.
    if (isAfterWin && card.UnlockProgression() > NoticeableProgress) ResetProgression();
    card.Unlock();
    OnSnapIndexChanged(currentSelectedIndex);
    if (!isAfterWin) OnPlayButtonClicked();
}

// Adds one win to the count that `RefreshCards` divides by the frequency, at the next opening that
// asks for progression.
void MiniGamesCarouselManager::IncreaseProgression() {
    Prefs::Increment(WinCountKey);
    Prefs::Flush();
}

void MiniGamesCarouselManager::ResetProgression() {
    Prefs::SetInt(WinCountKey, 0);
    Prefs::Flush();
}

}  // namespace Gonflo
