#pragma once

#include <functional>

#include "engine/render/image/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/rect_transform.h"
#include "framework/utility/singleton_mb.h"

namespace Engine {
class Image;
}

namespace Gonflo {

/// Shows a reward being paid: icons scatter about an origin and fly, one after another, to a counter. It lasts for the
/// run, and only animates: pay through `CurrencyManager`.
class OldGenericRewardAnimator : public Framework::SingletonMB<OldGenericRewardAnimator> {
public:
    /// Lengths are in canvas units.
    struct Flight {
        /// What the text shows, and how many icons fly. Nothing happens but the final callback when either is 0.
        int qty = 0;
        int steps = 0;
        /// Null for the middle of the screen, and for the coin counter.
        const Engine::RectTransform* origin = nullptr;
        const Engine::RectTransform* destination = nullptr;
        /// Empty for a coin.
        Engine::Sprite icon;
        Engine::Vec2 size{100};
        float circleSize = 200;
        bool useText = false;
        bool useCurrency = true;
        float delay = 0;
        /// The callbacks, at each landing and after the last, end with their owner.
        Engine::Ref<const Engine::Tracked> owner;
        std::function<void()> tickCallback;
        std::function<void()> finalCallback;
    };

    static OldGenericRewardAnimator& Build(Engine::Object& root);
    /// Without an animator, only the final callback runs.
    static void AnimateCurrency(Flight flight);

    /// Completes every flight, with its callbacks.
    void Clear();
    /// In screen pixels.
    void SetDefaultOrigin(Engine::Vec2 position);

private:
    void OnDisable() override { Clear(); }
    void Animate(const Flight& flight);
    Engine::Image& TakeIcon(const Flight& flight, Engine::Vec3 origin);
    void AddAmountText(const Engine::Tween& sequence, const Flight& flight, Engine::Vec3 origin);

    Engine::Ref<Engine::RectTransform> defaultOrigin;
    std::vector<Engine::Ref<Engine::Image>> readyItems;
    std::vector<Engine::Tween> playingSequences;
};

}  // namespace Gonflo
