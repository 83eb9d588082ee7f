#pragma once

namespace Gonflo {

/// One layer, by its number.
class SingleLayer {
public:
    constexpr explicit SingleLayer(int layer = 0) : layerIndex(layer) {}

    constexpr int Value() const { return layerIndex; }
    /// Ignores the default layer, 0, and numbers that are no layer.
    constexpr void Set(int layer) {
        if (layer >= 1 && layer <= 31) layerIndex = layer;
    }

private:
    int layerIndex;
};

}  // namespace Gonflo
