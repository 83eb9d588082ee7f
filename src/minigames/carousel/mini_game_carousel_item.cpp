/*
 * Builds one game's card and keeps its lock, progress bar and badge in step. `UpdateItem` sets the
 * state and hands the progress to `SetLockStatus`, which saves it and may animate the bar from the
 * share saved before. A locked card whose bar completes unlocks itself and raises `filled`, while
 * a paid one raises `bought`. Both events come after the unlock, so listeners find the card open.
 */
#include "minigames/carousel/mini_game_carousel_item.h"

#include "engine/storage/prefs.h"
#include "engine/tween/tweens.h"
#include "gameplay/flow/manager/game_manager.h"
#include "minigames/base/mini_game_progress.h"
#include "startup/config/ab_test_handler.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

// Followed by the slot's level, so each card remembers its own share between showings, as the
// start of its next animation.
constexpr const char* ProgressionPrefix = "MINIGAME_UNLOCK_PROGRESSION_";
constexpr Vec2 PictureSize{540, 720};
constexpr Color MaskColor = Color::Hex(0x6f6a9c, 0.85f);

// Margins for comparing float progress with 0 and 1.
constexpr float Empty = 0.001f;
constexpr float Full = 0.999f;
/// A card that opens from this far up still shows the rest of the way.
constexpr float NearlyFull = 0.79f;
constexpr float FillSeconds = 1.5f;
/// The price and the progress show whole this near the middle, in cards, and are gone this far from it.
constexpr float DetailsWhole = 0.2f;
constexpr float DetailsGone = 0.6f;

// A locked card's bar moves only with the experiment on and, where a game manager exists, after a
// won level.
bool ShowsProgression() {
    const GameManager* game = GameManager::Instance();
    return ABTestHandlerSO::Instance().miniGamesProgressionAtEnd.ACTIVATED() && (!game || game->isSuccess);
}

}  // namespace

MiniGameCarouselItem& MiniGameCarouselItem::Build(Object& root, const MiniGameSlot& slot) {
    auto& item = root.Add<MiniGameCarouselItem>();
    item.slot = slot;
    item.frame = Kit::Plate(root, "Card", PictureSize + Vec2(52, 70), slot.Tone());
    item.frame->radius = 66;
    item.frame->lip = 18;
    item.frame->glossy = false;
    Object& card = item.frame->object;
    item.container = card;

    Object& picture = Kit::Add<Image>(card, "Preview", PictureSize, slot.game->previewImage).At(Anchor::Center, 0, 9);
    item.unlockedMask = Kit::Add<Image>(picture, "Mask", PictureSize, "minigames/card_mask", MaskColor);
    item.unlockedMask->fill = ImageFill::FromTop;
    item.lockIcon = Kit::Icon(picture, "Padlock", "icons/padlock", 220).At(Anchor::Center, 0, 90).Root();
    item.unlockText = Kit::Text(picture, "Percent", "", Type::Display).Width(PictureSize.x).At(Anchor::Center, 0, -100);
    item.unlockWithCoinsButton = Kit::PriceButton(picture, "Buy", "", slot.CoinsToUnlock())
                                     .Size(360, 130)
                                     .At(Anchor::Bottom, 0, 100)
                                     .OnClick(item, &MiniGameCarouselItem::OnButtonClicked)
                                     .Root();
    item.notificationNewIcon = Kit::Badge(card).Root();
    // The fade covers just the percentage and the price button; the padlock keeps its full
    // strength.
    for (Object* detail : {&item.unlockText->object, item.unlockWithCoinsButton.Get()})
        item.details.emplace_back(detail->Add<CanvasGroup>());
    return item;
}

void MiniGameCarouselItem::UpdateItem(bool isUnlocked, float progression) {
    // Set before `SetLockStatus`, which reads it to choose between the open and the locked
    // behaviour.
    unlocked = isUnlocked;
    frame->tone = unlocked ? slot.Tone() : Tone::Grey;
    lockIcon->SetActive(!unlocked);
    // The first game's price is none: while it is locked, its button opens it for nothing.
    unlockWithCoinsButton->SetActive(!unlocked && ABTestHandlerSO::Instance().unlockMiniGames.ACTIVATED());
    notificationNewIcon->SetActive(unlocked && MiniGameProgress::HighestOpened() < slot.level);
    SetLockStatus(Clamp01(progression));
}

void MiniGameCarouselItem::SetLockStatus(float progression) {
    // Stops a fill still running from an earlier update, which would otherwise go on writing the
    // text and mask set here.
    Tweens::Kill(*this);
    unlockText->SetText("");
    unlockedMask->fillAmount = unlocked ? 0 : 1;
    unlockProgression = progression;
    // A locked card without progress leaves here, before its saved share is read or overwritten.
    if (!unlocked && progression < Empty) return;

    const std::string key = ProgressionPrefix + std::to_string(slot.level);
    const float old = Prefs::GetFloat(key);
    // Only an unlock takes progress away, so the bar completes from where it stood.
    if (old > progression) unlockProgression = 1;
    Prefs::SetFloat(key, unlockProgression);

    // An open card animates only to finish a bar that was nearly full. With 0.8 saved and 0 passed
    // in, it runs from 80% to 100%; the 1 saved above keeps it from running again at the next
    // refresh. With 0.4 saved, the card just shows open.
    if (unlocked ? old > NearlyFull && old < Full && unlockProgression > Full : ShowsProgression())
        AnimateProgress(old);
}

void MiniGameCarouselItem::AnimateProgress(float from) {
    ShowProgress(from);
    Tweens::Value(*this, from, unlockProgression, FillSeconds, [this](float value) {
        ShowProgress(value);
    }).OnComplete(*this, [this] { OnProgressShown(); });
}

void MiniGameCarouselItem::ShowProgress(float value) {
    unlockText->SetText(fmt::format("{}%", RoundToInt(value * 100)));
    unlockedMask->fillAmount = 1 - value;
}

void MiniGameCarouselItem::OnProgressShown() {
    // A partial fill stops here and leaves its percentage on the card.
    if (unlockProgression < Full) return;
    unlockText->SetText("");
    if (unlocked) return;
    Unlock();
    filled.Raise();
}

// Saves the unlock, then redraws the card as open. After a completed bar both the saved and the
// passed share are 1, so no second animation starts.
void MiniGameCarouselItem::Unlock() {
    MiniGameProgress::UnlockEarly(*slot.game);
    UpdateItem(true, unlockProgression);
}

void MiniGameCarouselItem::FadeDetails(float cardsFromMiddle) {
    // Whole up to 0.2 cards away, half at 0.4 and gone from 0.6 on.
    const float alpha = Clamp01((DetailsGone - cardsFromMiddle) / (DetailsGone - DetailsWhole));
    // Only what is drawn fades: a side card's price can still be pressed, as on any locked card.
    for (CanvasGroup* group : details) group->alpha = alpha;
}

void MiniGameCarouselItem::OnButtonClicked() {
    // A failed payment changes nothing and raises no event.
    if (!slot.Pay()) return;
    Unlock();
    bought.Raise();
}

}  // namespace Gonflo
