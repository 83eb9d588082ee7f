#pragma once

#include "engine/core/component.h"

namespace Gonflo {

class FillScreen;

/// A few balloons that float in the selected skin, filmed by a camera of their own.
class ShopPreview : public Engine::Component {
public:
    /// Fills `root`, which looks best at about three times as wide as high.
    static ShopPreview& Build(Engine::Object& root);

private:
    void LateUpdate() override;

    Engine::Ref<Engine::Object> stage;
    Engine::Ref<FillScreen> framing;
    std::vector<Engine::Ref<Engine::Object>> balloons;
};

}  // namespace Gonflo
