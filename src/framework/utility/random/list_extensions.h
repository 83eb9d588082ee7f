#pragma once

#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/math/random.h"

namespace Talvik::Utility::Extensions::ListExtensions {

template <class List>
bool IsNullOrEmpty(const List* list) {
    return !list || std::empty(*list);
}

/// Drawn from the engine's shared generator, as is `RemoveRandom`. Both throw on an empty list.
template <class List>
decltype(auto) RandomItem(List& list) {
    if (std::empty(list)) throw std::out_of_range("Cannot select a random item from an empty list");
    return Engine::Random::Shared().Pick(list);
}

template <class List>
typename List::value_type RemoveRandom(List& list) {
    if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
    const auto chosen = list.begin() + Engine::Random::Shared().Range(0, int(list.size()));
    typename List::value_type item = std::move(*chosen);
    list.erase(chosen);
    return item;
}

/// Uses a generator of its own, so it disturbs no seeded sequence.
template <class List>
void Shuffle(List& list) {
    Engine::Random::Fresh().Shuffle(list);
}

}  // namespace Talvik::Utility::Extensions::ListExtensions
