#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"
#include "minigames/menu/mini_game_slot.h"

namespace Theme {
class Counter;
class Slab;
}  // namespace Theme

namespace Gonflo {

/// One game of the list: how far the player got in it, or what it takes to open it.
class MiniGameButton : public Engine::Component {
public:
    /// With the gap to the next one.
    static constexpr float Height = 250;

    static MiniGameButton& Build(Engine::Object& root, const MiniGameSlot& slot);

    const MiniGameSlot& Slot() const { return slot; }
    /// Shows what is saved now.
    void UpdateButton();

private:
    bool IsUnlocked() const;
    void OnMiniGameClicked();
    void PlayAtOnce();
    void OnUnlockMiniGamePerCoins();
    void UnlockItem();

    MiniGameSlot slot;
    bool isClicked = false;
    Engine::Ref<Theme::Slab> gradient;
    Engine::Ref<Engine::Label> gameTitle;
    Engine::Ref<Theme::Counter> levelNum;
    /// What shows only while the game is open, and only while it is locked.
    Engine::Ref<Engine::Object> openParts;
    Engine::Ref<Engine::Object> lockedParts;
    Engine::Ref<Engine::Object> unlockOffers;
    Engine::Ref<Engine::Object> miniGameHandHint;
};

}  // namespace Gonflo
