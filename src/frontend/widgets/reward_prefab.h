#pragma once

#include <functional>

#include "framework/pooling/pooled_component.h"

namespace Gonflo {

/// Base of what a reward animation flies: it may be told when it is collected.
class RewardPrefab : public PooledComponent {
public:
    /// `index` counts the pieces that fly together. Nothing happens unless a kind of piece says so.
    virtual void OnCollect(int /*index*/, std::function<void()> /*callback*/) {}
};

}  // namespace Gonflo
