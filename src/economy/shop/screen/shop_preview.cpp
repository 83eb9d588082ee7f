#include "economy/shop/screen/shop_preview.h"

#include "economy/shop/screen/shop_extras.h"
#include "economy/shop/shop.h"
#include "economy/shop/skin_handler.h"
#include "engine/render/camera.h"
#include "engine/render/flat/sprite_renderer.h"
#include "engine/render/image/texture.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "framework/tweens/mb_render_tweens.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

struct Spot {
    Vec3 position;
    float size;
};

/// In the order of the skin's materials.
constexpr Spot Spots[] = {{{0, 0, 0}, 1.4f}, {{-1.6f, -0.2f, 1}, 0.95f}, {{1.6f, -0.12f, 1}, 1.05f}};
constexpr int PictureWidth = 1000;
constexpr int PictureHeight = 400;
/// No other renderer is on it.
constexpr int PreviewLayer = 31;
/// Under each balloon, as wide as it and this much below its middle, in its own sizes.
constexpr Vec2 ShadowSize{1.1f, 0.3f};
constexpr float ShadowBelow = 0.62f;
/// The highlight flares to its full strength and settles back to the skin's own, from left to right.
constexpr float GleamSeconds = 0.7f;
constexpr float GleamStagger = 0.12f;

}  // namespace

ShopPreview& ShopPreview::Build(Object& root) {
    auto& preview = root.Add<ShopPreview>();
    preview.stage = root.AddChild("Stage");
    preview.stage->SetLayer(PreviewLayer);

    auto& camera = preview.stage->AddChild("Camera").Add<Camera>();
    camera.transform.SetLocalPosition({0, 0, -10});
    camera.orthographic = true;
    camera.orthographicSize = 1;
    camera.cullingMask = 1u << PreviewLayer;
    camera.background = Color::Clear;
    camera.target = Texture::Create(PictureWidth, PictureHeight, Texture::Format::Target);
    preview.framing = camera.object.Add<FillScreen>();

    for (const Spot& spot : Spots) {
        Object& shadow = preview.stage->AddChild("Shadow");
        shadow.SetLayer(PreviewLayer);
        shadow.transform.SetLocalPosition(spot.position + Vec3(0, -ShadowBelow * spot.size, 0.6f));
        shadow.Add<SpriteRenderer>(Sprite("effects/shadow"), ShadowSize * spot.size);

        Object& balloon = preview.stage->AddChild("Balloon");
        balloon.transform.SetLocalScale(spot.size);
        auto& renderer = balloon.Add<MeshRenderer>();
        renderer.castShadows = false;
        balloon.Add<SkinHandler>().matIndex = int(preview.balloons.size());
        preview.balloons.emplace_back(balloon);

        auto& gleam = balloon.Add<MBTweenShaderFloat>();
        gleam.renderers = {renderer};
        gleam.propertyName = Property::Gloss;
        gleam.startParam = 1;
        gleam.duration = GleamSeconds;
        // The second spot is the leftmost, the third the rightmost.
        gleam.delay = GleamStagger * (spot.position.x - Spots[1].position.x) / Spots[2].position.x;
        gleam.ignoreTimeScale = true;
        gleam.UseEase(Ease::OutQuad);
        preview.gleams.emplace_back(gleam);
    }

    Kit::Sunburst(root, 1100, Color::White.WithAlpha(0.3f));
    auto& picture = AddUi<Image>(root, "Picture", Place::Fill({20, 0}), Sprite(camera.target));
    Shop::Events().selectionChanged.Subscribe(
        picture, [&picture](Item&) { Tweens::PunchScale(picture.transform, Vec3(0.08f), 0.35f, 6); });
    return preview;
}

void ShopPreview::Start() {
    // After the balloons' own handlers, which dress them in the new skin first.
    Shop::Events().selectionChanged.Subscribe(*this, [this](Item&) { Shine(); });
}

void ShopPreview::Shine() {
    for (MBTweenShaderFloat* gleam : gleams) {
        const MaterialPtr skin = gleam->renderers.front()->SharedMaterial();
        gleam->endParam = skin ? skin->GetFloat(Property::Gloss) : 0;
        gleam->SetEndState();
    }
}

void ShopPreview::LateUpdate() {
    // The camera counts in world units, whatever the canvas makes of the screen.
    stage->transform.SetWorldScale(Vec3(1));
    // The middle balloon's outline as the camera sees it, at rest.
    const Spot& middle = Spots[0];
    framing->RecalculateSize(
        Bounds::Around(stage->transform.TransformPoint(middle.position), Vec3(middle.size, middle.size, 0)));
    for (std::size_t i = 0; i < balloons.size(); ++i) {
        const float phase = 1.6f * Time::UnscaledNow() + 2.1f * float(i);
        balloons[i]->transform.SetLocalPosition(Spots[i].position + Axis::Up * 0.06f * std::sin(phase));
        balloons[i]->transform.SetLocalEuler({0, 14 * std::sin(0.6f * phase), 6 * std::cos(phase)});
    }
}

}  // namespace Gonflo
