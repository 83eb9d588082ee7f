#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/math.h"
#include "engine/core/ref.h"
#include "engine/render/image/sprite.h"

namespace Engine {

/// The properties that the renderer reads.
namespace Property {

inline constexpr std::string_view MainColor = "_Color";
/// Multiplies the lit side, with light grey (0.75) as the usual brightness.
inline constexpr std::string_view HighlightColor = "_HColor";
/// The shaded side: mid grey (0.4) gives the usual depth, and a hue tints it. Shade is always richer, never greyer.
inline constexpr std::string_view ShadeColor = "_SColor";
/// Laid over the main colour by its alpha.
inline constexpr std::string_view OverlayColor = "_Color3";
/// Multiplies the colour, and tiles.
inline constexpr std::string_view MainTexture = "_MainTex";
/// The strength of the crisp highlight, from 0 to 1.
inline constexpr std::string_view Gloss = "_Gloss";
inline constexpr std::string_view OutlineColor = "_OutlineColor";
/// In world units.
inline constexpr std::string_view OutlineWidth = "_OutlineWidth";
/// With these two world heights, the four colours below take the place of the main colour, whose alpha still counts.
inline constexpr std::string_view TopLine = "_TopLine";
inline constexpr std::string_view BottomLine = "_BottomLine";
inline constexpr std::string_view OverTopColor = "_OverTopColor";
inline constexpr std::string_view GradientTopColor = "_GradientTopColor";
inline constexpr std::string_view GradientBottomColor = "_GradientBottomColor";
inline constexpr std::string_view BelowBottomColor = "_BelowBottomColor";
/// A mesh is drawn only where its u is below this.
inline constexpr std::string_view CurrentProgress = "_CurrentProgress";

}  // namespace Property

/// Named colours, numbers and textures. What was never set reads as the fallback.
class PropertyBlock {
public:
    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
    Color GetColor(std::string_view name = Property::MainColor, Color fallback = Color::White) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    Sprite GetTexture(std::string_view name = Property::MainTexture, const Sprite& fallback = {}) const;

    void SetColor(Color color) { Set(Property::MainColor, color); }
    void SetColor(std::string_view name, Color color) { Set(name, color); }
    void SetFloat(std::string_view name, float number) { Set(name, number); }
    void SetTexture(Sprite sprite) { Set(Property::MainTexture, std::move(sprite)); }
    void SetTexture(std::string_view name, Sprite sprite) { Set(name, std::move(sprite)); }
    void Clear() { entries.clear(); }

private:
    using Value = std::variant<float, Color, Sprite>;

    const Value* Find(std::string_view name) const;
    void Set(std::string_view name, Value value);

    std::vector<std::pair<std::string, Value>> entries;
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface looks. It is see-through whenever its colour's alpha is below 1.
class Material : public PropertyBlock, public Tracked {
public:
    static constexpr Color UsualHighlight{0.75f, 0.75f, 0.75f};
    static constexpr Color UsualShade{0.4f, 0.4f, 0.4f};

    std::string name;
    bool lit = true;
    /// See-through whatever its colour: for a texture or vertex colours with alpha.
    bool transparent = false;
    bool additive = false;
    bool doubleSided = false;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};

    /// Softly shaded, as for walls.
    static MaterialPtr Lit(std::string name, Color color);
    /// Shaded, with a crisp highlight, as for balloons.
    static MaterialPtr Glossy(std::string name, Color color);
    static MaterialPtr Unlit(std::string name, Color color);

    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }
    /// Sets the two lines and the four colours of the gradient by world height.
    void SetGradient(float bottomLine, Color bottom, float topLine, Color top);
};

}  // namespace Engine
