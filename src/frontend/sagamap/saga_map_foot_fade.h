#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "frontend/forward.h"

namespace Gonflo {

/// Shows what a node of the map holds only while its `face` stands wholly above the map's foot, and fades it out of
/// sight otherwise, out of the finger's way: cut across by the cloud line or by the upgrade cards, a stray strip of it
/// would show between them, half hidden and hard to tap.
class SagaMapFootFade : public Engine::Component {
public:
    static SagaMapFootFade& Build(Engine::Object& root, Engine::RectTransform& face);

protected:
    void LateUpdate() override;

private:
    Engine::Ref<Engine::RectTransform> face;
    Engine::Ref<Engine::CanvasGroup> fade;
    bool hasLooked = false;
};

}  // namespace Gonflo
