/*
 * Sorts pointers to the portions of a JSON array into one list per difficulty and draws from them
 * at random. Draw lets Choose pick a list and Take pick a portion from it, while `placed` counts
 * the draws and so steers Choose. DrawLast leaves that count alone.
 */
#include "minigames/stacking/portion_deck.h"

#include "engine/core/math/random.h"

using namespace Engine;

namespace Gonflo {
namespace {

using enum PORTION_DIFFICULTY;

constexpr int GentlePortions = 4;
constexpr int Rolls = 10;
constexpr int FirstMediumRoll = 4;
constexpr int FirstHardRoll = 8;

}  // namespace

PortionDeck::PortionDeck(const Json& portions, Deal deal) : deal(deal) {
    for (const Json& portion : portions.Items()) {
        const auto difficulty = portion["difficulty"].OneOf<PORTION_DIFFICULTY>(
            {{"first", FIRST}, {"easy", EASY}, {"medium", MEDIUM}, {"hard", HARD}, {"last", LAST}});
        // A mixed deck puts each ordinary portion into all three lists, so a roll still picks a
        // list but no longer a difficulty.
        if (deal == Deal::Once || difficulty == FIRST || difficulty == LAST)
            ListOf(difficulty).push_back(&portion);
        else
            for (const PORTION_DIFFICULTY any : {EASY, MEDIUM, HARD}) ListOf(any).push_back(&portion);
    }
}

const Json* PortionDeck::Draw(std::optional<int> fixedRoll) {
    // Between them, these three rolls reach every list that any roll does.
    if (!Choose(fixedRoll.value_or(FirstMediumRoll)) && (fixedRoll || (!Choose(0) && !Choose(Rolls - 1))))
        return nullptr;

    // Rolls again until a list turns up. The check above has shown that some roll finds one, or
    // this would not end.
    List* list = nullptr;
    while (!list) list = Choose(fixedRoll.value_or(Random::Shared().Range(0, Rolls)));
    ++placed;
    return Take(*list);
}

const Json* PortionDeck::DrawLast() {
    return ListOf(LAST).empty() ? nullptr : Take(ListOf(LAST));
}

PortionDeck::List* PortionDeck::Choose(int roll) {
    const auto unlessEmpty = [this](PORTION_DIFFICULTY of) { return ListOf(of).empty() ? nullptr : &ListOf(of); };
    const bool isEarly = placed < GentlePortions;
    if (placed == 0 && unlessEmpty(FIRST)) return &ListOf(FIRST);
    // With no easy portion left, a low roll falls through to medium, but only from the fifth
    // portion on. Before that, only a roll of 8 or 9 finds anything, in the hard list.
    if ((isEarly || roll < FirstMediumRoll) && unlessEmpty(EASY)) return &ListOf(EASY);
    if (roll >= FirstHardRoll) return unlessEmpty(HARD);
    return isEarly ? nullptr : unlessEmpty(MEDIUM);
}

const Json* PortionDeck::Take(List& list) const {
    const auto drawn = list.begin() + Random::Shared().Range(0, int(list.size()));
    const Json* portion = *drawn;
    if (deal == Deal::Once) list.erase(drawn);
    return portion;
}

}  // namespace Gonflo
