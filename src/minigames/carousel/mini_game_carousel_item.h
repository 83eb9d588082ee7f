#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "frontend/forward.h"
#include "minigames/menu/mini_game_slot.h"

namespace Theme {
class Slab;
}

namespace Gonflo {

/// One game's card in the carousel.
class MiniGameCarouselItem : public Engine::Component {
public:
    /// The card opened by itself: it was bought, or its progress reached the top.
    Engine::Event<> bought;
    Engine::Event<> filled;
    /// All that is seen, which shrinks away from the middle.
    Engine::Ref<Engine::Object> container;

    static MiniGameCarouselItem& Build(Engine::Object& root, const MiniGameSlot& slot);

    const MiniGameSlot& Slot() const { return slot; }
    bool Unlocked() const { return unlocked; }
    /// From 0 to 1.
    float UnlockProgression() const { return unlockProgression; }

    /// `progression` is above 0 only for the card that the player's wins are opening.
    void UpdateItem(bool isUnlocked, float progression);
    /// Opens it for good.
    void Unlock();
    /// Fades the drawing of its price and its progress out as it leaves the middle, by that many cards: the middle card
    /// is the one that they are about, and a side card peeks in from past the edge of the screen. The price's button
    /// still takes a finger.
    void FadeDetails(float cardsFromMiddle);

private:
    void SetLockStatus(float progression);
    void AnimateProgress(float from);
    void ShowProgress(float value);
    void OnProgressShown();
    void OnButtonClicked();

    MiniGameSlot slot;
    bool unlocked = false;
    float unlockProgression = 0;
    Engine::Ref<Theme::Slab> frame;
    Engine::Ref<Engine::Object> lockIcon;
    /// Covers the share of the picture that is still locked.
    Engine::Ref<Engine::Image> unlockedMask;
    Engine::Ref<Engine::Label> unlockText;
    Engine::Ref<Engine::Object> notificationNewIcon;
    Engine::Ref<Engine::Object> unlockWithCoinsButton;
    std::vector<Engine::Ref<Engine::CanvasGroup>> details;
};

}  // namespace Gonflo
