#pragma once

#include "engine/core/component.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Gonflo {

/// A reward's icon over its amount, on a tile.
class RewardView : public Engine::Component {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> amountLabel;

    /// Fills `root`, which should be about 220 by 250.
    static RewardView& Build(Engine::Object& root);
};

}  // namespace Gonflo
