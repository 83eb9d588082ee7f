#pragma once

#include <map>

#include "minigames/base/mini_game_level.h"
#include "minigames/base/portion.h"
#include "minigames/stacking/portion_deck.h"

namespace Gonflo {

/// A mini-game whose level is a stack drawn from the "portions" of its file. See content/minigames/portions.md.
class StackGame : public MiniGameLevel {
public:
    /// The lowest first.
    const std::vector<Engine::Ref<Portion>>& Portions() const { return portions; }

protected:
    struct Stack {
        Engine::Vec2 base;
        /// The last portion goes on once this height is reached, or when the others have run out.
        float top = 200;
        PortionDeck::Deal deal = PortionDeck::Deal::Mixed;
        std::optional<int> fixedRoll;
    };

    /// The pieces that the game's portions can hold besides those of a room. Fill it before `BuildLevel`.
    std::map<std::string, std::function<void(Engine::Object&, const Engine::Json&)>> pieceKinds;
    std::vector<Engine::Ref<Portion>> portions;

    void BuildLevel(const Stack& stack);
    /// Puts the portions that are far up to sleep.
    void OnStart() override;

private:
    Portion& AddPortion(const Engine::Json& description, Engine::Vec2 base);
};

}  // namespace Gonflo
