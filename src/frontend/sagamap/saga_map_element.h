#pragma once

#include <functional>

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

class SagaMapTrail;

/// One level on the map: a numbered balloon on a floating island. What few nodes show is built when first needed.
class SagaMapElement : public Engine::Component {
public:
    static SagaMapElement& Build(Engine::Object& root, int level);
    /// Whether the level is one of those that are meant to be tight.
    static bool IsBoss(int level);

    int Level() const { return level; }
    void Setup(bool isCurrent, bool isUnlocked);
    /// Opens the node for play. Its mini-game entry stays as it was set up.
    void Unlock(bool playFX);
    /// Fills the way to the next node, and then calls back.
    void SetDone(std::function<void()> onComplete);
    void OnClicked();

    void ShowRaceFlags(bool start, bool end);
    void ShowChestChaseBubble(bool shown);

    /// The node is seen whole from the top of the one to the foot of the other.
    Engine::RectTransform& Balloon() const;
    Engine::RectTransform& Island() const;

private:
    enum class State { Locked, Current, Done };

    void Show(State state);
    /// Builds `part` the first time that it is shown.
    void ShowPart(Engine::Ref<Engine::Object>& part, bool shown, const std::function<Engine::Object&()>& build);

    int level = 0;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Object> balloon;
    Engine::Ref<Engine::Object> island;
    Engine::Ref<Engine::Image> dock;
    Engine::Ref<SagaMapTrail> fillingProgress;
    Engine::Ref<Engine::Object> currentHalo;
    Engine::Ref<Engine::Object> episodeRaceStartFlag;
    Engine::Ref<Engine::Object> episodeRaceEndFlag;
    Engine::Ref<Engine::Object> chestChaseBubble;
};

}  // namespace Gonflo
