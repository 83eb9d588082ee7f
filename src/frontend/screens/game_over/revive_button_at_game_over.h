#pragma once

#include <string>

#include "engine/core/component.h"

namespace Gonflo {

/// Plays a video, and tells the level whether it goes on.
class ReviveButtonAtGameOver : public Engine::Component {
public:
    /// A refusal then opens the game-over panel, instead of only uncovering it.
    bool isContinueScreenButton = false;

    /// What a revive brings, such as "+5 MOVES".
    static std::string OfferText();

    void Show() { object.SetActive(true); }
    void Hide() { object.SetActive(false); }

    void DoRevive();
    void OnClickedOnBackground();
    void OnRVDone(bool success);

private:
    void Revive();
    void CancelRevive();
};

}  // namespace Gonflo
