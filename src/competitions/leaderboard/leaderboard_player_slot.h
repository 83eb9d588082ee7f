#pragma once

#include "competitions/leaderboard/leaderboard_data.h"
#include "engine/core/event.h"
#include "engine/ui/canvas/rect_transform.h"

namespace Engine {
class Box;
class Graphic;
class Image;
class InputField;
class Label;
class UiParticles;
}  // namespace Engine

namespace Gonflo {

/// One row of the leaderboard. The player's stands out, shows the score, and lets its name be edited.
class LeaderboardPlayerSlot : public Engine::UiComponent {
public:
    static constexpr float Height = 108;

    /// After the new name has been saved.
    Engine::Event<const std::string&> playerNameChanged;

    /// It spans its parent's width, and hangs from its top edge.
    static LeaderboardPlayerSlot& Build(Engine::Object& root, bool isPlayer);

    void Initialize(const LeaderboardPlayerInfo& playerInfo);
    /// Shows the rank with its colours and its medal.
    void Refresh(int newRank, const LeaderboardRankData& looks);
    int Rank() const { return rank; }
    const std::string& PlayerName() const;
    /// These two are for the player's row.
    void UpdateScore(int value);
    /// Celebrates a new rank.
    void OnValidation();

    /// How far below its parent's top edge it hangs.
    float Depth() const;
    void SetDepth(float depth);

private:
    void AddPlayerParts();
    void OnPlayerNameChanged(const std::string& newName);

    Engine::Ref<Engine::Graphic> background;
    Engine::Ref<Engine::Box> rankBackground;
    Engine::Ref<Engine::Label> rankTxt;
    Engine::Ref<Engine::Image> medal;
    Engine::Ref<Engine::Image> flagIcon;
    Engine::Ref<Engine::Label> playerName;
    Engine::Ref<Engine::InputField> playerNameInputField;
    Engine::Ref<Engine::Label> score;
    Engine::Ref<Engine::UiParticles> fxValidation;
    int rank = 0;
    bool isPlayer = false;
};

}  // namespace Gonflo
