#pragma once

#include "framework/utility/singleton_mb.h"
#include "frontend/forward.h"

namespace Gonflo {

/// Offers a mini-game after some won levels. It lasts for the run. `GlobalVariables::inBonusLevel` is set from the
/// offer until the offer or the game is left.
class BonusLevelManager : public Framework::SingletonMB<BonusLevelManager> {
public:
    /// Makes `root` a canvas of its own.
    static BonusLevelManager& Build(Engine::Object& root);

    /// Whether the level that was just won earns an offer.
    bool Available() const;
    /// Opens the offer, which then sees to leaving the level.
    void LoadBonusLevel();

private:
    void UpdateCurrentLevel();
    static int GetRandomLevel();
    void PlayFunc();
    void ExitBonusLevel();
    void ResetBonusLevel();

    Engine::Ref<Engine::Object> panel;
    Engine::Ref<Engine::Object> card;
    Engine::Ref<Engine::Image> preview;
    Engine::Ref<Engine::Label> infoTxt;
    int playedLevel = -1;
    bool playedNormalMode = false;
    /// The offered game's index in the bonus list, and its numbered level.
    int levelLoaded = 0;
    int subLevelLoaded = 0;
};

}  // namespace Gonflo
