#pragma once

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// Fades what it is put on out while the camera travels over the rooms, in the opening pan and in a climb, when their
/// padlocks pass up behind the top bar; it comes back once the camera rests.
class AsideWhileTravelling : public Engine::Component {
public:
    static AsideWhileTravelling& AddTo(Engine::Object& object);

private:
    void Update() override;

    Engine::Ref<Engine::CanvasGroup> group;
};

}  // namespace Gonflo
