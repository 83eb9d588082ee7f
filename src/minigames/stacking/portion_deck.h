#pragma once

#include <array>
#include <optional>

#include "engine/core/json.h"

namespace Gonflo {

enum class PORTION_DIFFICULTY { FIRST, EASY, MEDIUM, HARD, LAST };

/// A game's portions, sorted by their "difficulty", to be drawn one after another with the shared generator.
class PortionDeck {
public:
    enum class Deal {
        /// Difficulty counts, and no portion comes twice.
        Once,
        /// Easy, medium and hard portions are all alike, and may come again.
        Mixed,
    };

    /// `portions` is an array, which has to outlive the deck.
    PortionDeck(const Engine::Json& portions, Deal deal);

    /// Null when nothing that may come next is left. A roll, from 0 to 9, chooses the difficulty from the fifth portion
    /// on; `fixedRoll` takes its place.
    const Engine::Json* Draw(std::optional<int> fixedRoll = {});
    /// Null when there is no last portion.
    const Engine::Json* DrawLast();

private:
    using List = std::vector<const Engine::Json*>;

    List& ListOf(PORTION_DIFFICULTY difficulty) { return lists[std::size_t(difficulty)]; }
    /// Null when that roll finds nothing.
    List* Choose(int roll);
    const Engine::Json* Take(List& list) const;

    std::array<List, 5> lists;
    Deal deal;
    int placed = 0;
};

}  // namespace Gonflo
