#pragma once

#include <string_view>

#include "framework/pooling/pooled_component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// A gain that floats up on the HUD and returns to its pool.
class ITextScoreInGame : public PooledComponent {
public:
    static ITextScoreInGame& Build(Engine::Object& root);

    /// Starts a little under `position`, a world position on its canvas.
    ITextScoreInGame& INIT(std::string_view message, Engine::Vec3 position);
    void SetColorScore();
    void SetColorPerfectText();

private:
    void OnDisable() override;

    Engine::Ref<Engine::Label> text;
};

}  // namespace Gonflo
