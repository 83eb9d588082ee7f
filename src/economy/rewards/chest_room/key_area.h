#pragma once

#include <vector>

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// A row of key slots on a pill, each with a key or without.
class KeyArea : public Engine::Component {
public:
    /// `root` is as wide as its slots need, and should be about 140 high.
    static KeyArea& Build(Engine::Object& root);

    /// Shows that many keys, from the left, adding slots until there are enough and at least `leastSlots`.
    void SetKeys(int numberOfKey, int leastSlots = 0);
    bool IsAKeyAvailable() const;
    /// Takes the first key; false when there is none.
    bool UseAKey();

private:
    struct KeyVisual {
        Engine::Ref<Engine::Image> image;
        bool isKeyEnable = false;

        void Set(bool enabled);
    };

    std::vector<KeyVisual> keys;
};

/// Shows the keys held for a moment whenever one is picked up.
class KeyCanvas : public Engine::Component {
public:
    /// A canvas of its own. Create it after the keys manager.
    static KeyCanvas& Build(Engine::Object& root);

private:
    void Awake() override;
    void OnKeyCollected();

    Engine::Ref<KeyArea> keyArea;
    Engine::RoutineHandle hiding;
};

}  // namespace Gonflo
