#pragma once

#include <functional>

#include "engine/render/image/sprite.h"
#include "engine/ui/canvas/rect_transform.h"
#include "frontend/widgets/reward_prefab.h"

namespace Engine {
class Image;
}

namespace Gonflo {

/// One flying coin. It pops up, waits a moment, travels and returns to its pool.
class CoinUI : public RewardPrefab {
public:
    struct Flight {
        /// In screen pixels.
        Engine::Vec2 start;
        float scatter = 0;
        Engine::Ref<const Engine::RectTransform> target;
        /// What it turns into as it leaves; empty to stay a coin.
        Engine::Sprite rewardSprite;
        float scaleCoef = 1;
        /// Its place among the coins that fly together, which sets when it leaves.
        int index = 0;
        std::function<void()> onLanded;
    };

    static CoinUI& Build(Engine::Object& root);

    void Fly(Flight flight) { StartRoutine(AnimCoin(std::move(flight))); }

private:
    void OnDespawned() override;
    Engine::Routine AnimCoin(Flight flight);
    void DOScale(float scaleCoef);
    Engine::Routine DOMove(Engine::Vec2 target, int index);

    Engine::Ref<Engine::Image> spriteCoin;
};

}  // namespace Gonflo
