#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/math/math.h"

namespace Engine {

/// A small seedable generator that gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// The generator that most of the game draws from. Anyone may reseed it.
    static Random& Shared();
    /// A generator of its own, seeded from the run's seed and unaffected by what happens to the shared one.
    static Random Fresh();

    void Seed(std::uint64_t seed) { state = seed; }
    std::uint64_t NextBits();
    /// From `min` up to but without `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);
    /// In [0, 1].
    float Value() { return Range(0.f, 1.f); }
    /// In [0, 1).
    double NextDouble();
    Vec2 InsideUnitCircle();

    /// Throws on an empty list.
    template <class List>
    decltype(auto) Pick(List&& list) {
        if (std::empty(list)) throw std::out_of_range("Cannot pick from an empty list");
        return std::begin(list)[Range(0, int(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = int(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::uint64_t state;
};

}  // namespace Engine
