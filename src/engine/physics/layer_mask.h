/*
 * Keeps a set of layers as one bit each in a 32-bit number, so that joining, intersecting and
 * inverting sets are single bit operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace Engine {

/// A set of object layers: `LayerMask::Of({9, 13})`.
struct LayerMask {
    static constexpr int LayerCount = 32;

    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    // Layer 3 gives 8. A layer outside 0 to 31 gives the empty mask, as shifting that far is
    // undefined; `Contains` is therefore false for it, even on `All()`.
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < LayerCount ? 1u << layer : 0}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (int layer : layers) mask = mask | Of(layer);
        return mask;
    }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine
