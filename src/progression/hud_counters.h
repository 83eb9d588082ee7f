#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// A column of counters that hangs from the top bar. On the home screen it shows over the map's page alone.
class HudCounters : public Engine::Component {
public:
    /// `root` is placed as its first slot would be.
    static HudCounters& Build(Engine::Object& root);

    /// An inactive slot takes no room.
    Engine::Object& Add(std::string name);
    /// A slot that is active in the level scene alone.
    Engine::Object& AddForLevel(std::string name);

private:
    void LateUpdate() override;

    Engine::Ref<Engine::CanvasGroup> group;
};

}  // namespace Gonflo
