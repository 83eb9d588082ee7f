#pragma once

#include "engine/core/component.h"

namespace Gonflo {

class FillScreen;
class MBTweenShaderFloat;

/// A few balloons that float in the selected skin, filmed by a camera of their own.
class ShopPreview : public Engine::Component {
public:
    /// Fills `root`, which looks best at about three times as wide as high.
    static ShopPreview& Build(Engine::Object& root);

private:
    void Start() override;
    void LateUpdate() override;
    /// A gleam runs over the balloons as they take on a new skin.
    void Shine();

    Engine::Ref<Engine::Object> stage;
    Engine::Ref<FillScreen> framing;
    std::vector<Engine::Ref<Engine::Object>> balloons;
    std::vector<Engine::Ref<MBTweenShaderFloat>> gleams;
};

}  // namespace Gonflo
