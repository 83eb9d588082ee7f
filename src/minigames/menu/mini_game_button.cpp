/*
 * Build makes one card of the mini-games list with its open and locked parts together, and
 * UpdateButton switches between them from the saved progress. A click on an open game leads to its
 * grid of levels or straight into play, and on a locked one only shows the condition. Coins and a
 * watched video both end in UnlockItem, which saves the unlock and refreshes the card.
 */
#include "minigames/menu/mini_game_button.h"

#include "economy/currency/skip_it_component.h"
#include "frontend/widgets/pointing_hand.h"
#include "minigames/base/mini_game_progress.h"
#include "minigames/menu/mini_games_manager.h"
#include "publisher/publisher.h"
#include "startup/config/ab_test_handler.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr Vec2 FaceSize{960, 226};
constexpr float TextLeft = 236;
constexpr float TitleY = 48;
constexpr float TitleAlone = 8;
constexpr float LoadDelay = 0.1f;

Place TextLine(float y, float width, float height) {
    // The place is given by its centre, so half the width is added to keep lines of different
    // widths starting at TextLeft. A title 445 wide is centred at 458.5.
    return Place::Left(TextLeft + width / 2, y).Size(width, height);
}

Place TitleLine(float y) {
    return TextLine(y, 445, 84);
}

}  // namespace

MiniGameButton& MiniGameButton::Build(Object& root, const MiniGameSlot& slot) {
    auto& entry = root.Add<MiniGameButton>();
    // The card keeps its own copy of the slot, because the click handlers need it long after Build
    // has returned.
    entry.slot = slot;
    const auto button =
        Kit::BareButton(root, slot.game->name, FaceSize).OnClick(entry, &MiniGameButton::OnMiniGameClicked);
    Object& face = *button->body;
    entry.gradient = Kit::Plate(face, "Face", FaceSize, slot.Tone());
    entry.gradient->radius = 56;
    entry.gradient->lip = 16;
    Object& tile = Kit::Panel(face, "Tile", Vec2(172), Palette::Paper, 42).At(Anchor::Left, 116, 8);
    Kit::Icon(tile, "Icon", slot.game->spriteIconForButton, 148);
    entry.gameTitle = Kit::Text(face, "Title", slot.Title(), Type::Heading).Placed(TitleLine(TitleY));

    Object& open = Kit::Group(face, "Open");
    entry.openParts = open;
    entry.levelNum = Kit::Pill(open, "Progress", "icons/star").Placed(TextLine(-34, 240, 68).Offset(16, 0));
    Object& arrow = Kit::Icon(open, "Arrow", "glyphs/play", 96).At(Anchor::Right, -110, 8);
    entry.miniGameHandHint = AddPointingHand(arrow);

    Object& locked = Kit::Group(face, "Locked");
    entry.lockedParts = locked;
    Kit::Panel(locked, "Cover", Vec2(172), Palette::Mist.WithAlpha(0.55f), 42).At(Anchor::Left, 116, 8);
    Kit::Icon(locked, "Padlock", "icons/padlock", 92).At(Anchor::Left, 176, -46);
    Kit::Text(locked, "Condition", slot.Condition(), Type::Plain(42).Aligned(TextAlign::Left))
        .Placed(TextLine(-32, 450, 60));

    // The offers hang on the root and not on the face, beside the card's own button. Their centre
    // is 340 right of the middle, so they span 224 to 456 and stay within the face's half width of
    // 480.
    Object& offers = AddUi(root, "Offers", Place::Center(FaceSize.x / 2 - 140, 8).Size(232, 188));
    entry.unlockOffers = offers;
    // The ways to unlock a game lie on its card.
    offers.Add<DeclaredOverlap>().over = button.Root();
    // The coin button is left out for a game without a price, which leaves only the video.
    Kit::Button(offers, "Buy", Kit::Coins(slot.CoinsToUnlock()), Tone::Gold)
        .Placed(Place::TopBar(90))
        .OnClick(entry, &MiniGameButton::OnUnlockMiniGamePerCoins)
        .Root()
        .SetActive(slot.IsForSale());
    SkipItComponent::Build(AddUi(offers, "Video", Place::BottomBar(90)),
                           {.buttonName = "Unlock", .text = "", .rewardTypeName = "minigames"})
        .onRvWatchCallback.Subscribe(entry, &MiniGameButton::UnlockItem);

    // Has to come last, as it uses nearly all the widgets made above.
    entry.UpdateButton();
    return entry;
}

// An early unlock counts only while the unlocking feature is active; without it, only passing the
// saga level opens the game.
bool MiniGameButton::IsUnlocked() const {
    return slot.IsPassed() ||
           (ABTestHandlerSO::Instance().unlockMiniGames.ACTIVATED() && MiniGameProgress::IsUnlockedEarly(*slot.game));
}

void MiniGameButton::UpdateButton() {
    const ABTestHandlerSO& hub = ABTestHandlerSO::Instance();
    const bool isUnlocked = IsUnlocked();
    // The tone is set before the title's style, which takes its outline colour from the new lip.
    gradient->tone = isUnlocked ? slot.Tone() : Tone::Grey;
    gameTitle->SetStyle(Type::Outlined(TypeSize::Heading, Color::White, gradient->tone.lip).Aligned(TextAlign::Left));
    openParts->SetActive(isUnlocked);
    lockedParts->SetActive(!isUnlocked);
    unlockOffers->SetActive(!isUnlocked && hub.unlockMiniGames.ACTIVATED());
    // The hand points at games beyond the furthest one opened: with 20 as the highest, it shows on
    // level 30 but not on 20.
    miniGameHandHint->SetActive(MiniGameProgress::HighestOpened() < slot.level);
    levelNum->object.SetActive(hub.MINIGAMES_GRID);
    // Alone on an open entry, the title takes the middle line.
    RectOf(gameTitle->object).SetPlace(isUnlocked && !hub.MINIGAMES_GRID ? TitleLine(TitleAlone) : TitleLine(TitleY));
    const int total = slot.game->LevelsOffered();
    // Progress is held between 0 and the number of levels offered, so 12 reached out of 10 reads
    // 10/10.
    levelNum->SetText(fmt::format("{}/{}", Clamp(MiniGameProgress::Reached(*slot.game), 0, total), total));
}

void MiniGameButton::OnMiniGameClicked() {
    // The flag is set only in PlayAtOnce, so the card still answers after a toast or after the
    // grid page was opened.
    if (isClicked) return;
    if (!IsUnlocked()) return Publisher::Instance().ShowToast(slot.Condition());

    // Recorded before either way on, so the pointing hand and the waiting badge take this game as
    // seen.
    MiniGameProgress::RecordOpened(slot.level);
    slot.TrackChosen();
    if (ABTestHandlerSO::Instance().MINIGAMES_GRID)
        object.GetInParents<MiniGamesManager>()->ShowMiniGameGridPage(slot);
    else
        PlayAtOnce();
}

void MiniGameButton::PlayAtOnce() {
    // Loading starts later, after the advert or the delay, and a second tap in between must not
    // start it again.
    isClicked = true;
    const auto load = [this] { slot.Load(); };
    // Exactly one branch runs the load: the interstitial calls it when there is one, or else the
    // delay does. Unscaled time lets the delay pass even when game time is stopped.
    if (!MiniGameSlot::ShowInterstitial(*this, load)) CallAfter(*this, LoadDelay, load, TimeBase::Unscaled);
}

void MiniGameButton::OnUnlockMiniGamePerCoins() {
    // Pay has already told the player why when it returns false, so nothing more is done here.
    if (slot.Pay()) UnlockItem();
}

void MiniGameButton::UnlockItem() {
    // Saved first, because UpdateButton reads the unlock back through IsUnlocked.
    MiniGameProgress::UnlockEarly(*slot.game);
    UpdateButton();
}

}  // namespace Gonflo
