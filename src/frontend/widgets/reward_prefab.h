#pragma once

#include <functional>

#include "framework/pooling/pooled_component.h"

namespace Gonflo {

/// Base of the pooled pictures that fly to a counter.
class RewardPrefab : public PooledComponent {
public:
    virtual void OnCollect(int /*index*/, std::function<void()> /*callback*/) {}
};

}  // namespace Gonflo
