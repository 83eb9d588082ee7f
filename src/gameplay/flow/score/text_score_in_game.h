#pragma once

#include <string_view>

#include "engine/core/math/color.h"
#include "framework/pooling/pooled_component.h"

namespace Engine {
class Label;
class WorldText;
}  // namespace Engine

namespace Gonflo {

/// A text that rises and fades where points were scored, and then returns to its pool.
class ITextScoreInGame : public PooledComponent {
public:
    /// For a pool under a canvas.
    static ITextScoreInGame& Build(Engine::Object& root);
    static ITextScoreInGame& BuildInWorld(Engine::Object& root);

    /// `position` is in the world, which under an overlay canvas is the screen.
    ITextScoreInGame& INIT(std::string_view text, Engine::Vec3 position);
    void SetColorScore();
    void SetColorPerfectText();

private:
    void OnDisable() override;
    void Animate(float unit);
    void SetTextColor(Engine::Color color);
    void SetAlpha(float alpha);

    /// One of the two.
    Engine::Ref<Engine::Label> label;
    Engine::Ref<Engine::WorldText> worldText;
};

}  // namespace Gonflo
