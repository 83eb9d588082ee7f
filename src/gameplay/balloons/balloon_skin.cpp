/*
 * Picks the materials that balloons may wear and puts one on, as the opaque dress of a released
 * balloon or the glass of an inflating one. Both forms clone before they recolour, so the shared
 * gradient and glass stay as they were. A pattern's single hue goes into every band of the
 * gradient, which then looks flat behind the pattern.
 */
#include "gameplay/balloons/balloon_skin.h"

#include "economy/shop/shop_manager.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/flow/room/main_camera_parent.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo::BalloonSkin {
namespace {

constexpr std::string_view Bands[] = {Property::BelowBottomColor, Property::GradientBottomColor,
                                      Property::GradientTopColor, Property::OverTopColor};

}  // namespace

const std::vector<MaterialPtr>& Materials() {
    const ShopManager* shop = ShopManager::Instance();
    // A skin without materials of its own counts as no choice, and the global list serves instead.
    const bool chosen = shop && !shop->CurrentSkin().materials.empty();
    return chosen ? shop->CurrentSkin().materials : GlobalVariables::Instance().balloonMaterials;
}

MaterialPtr Dress(Balloon& balloon, const MaterialPtr& material, const Material& gradient) {
    MaterialPtr worn = material;
    if (ABTestHandlerSO::Instance().GRADIANT_BALLOON()) {
        worn = gradient.Clone();
        CopyTexture(*material, *worn);
        // The gradients of the fever and the bomb are warnings, and stay.
        const MainCameraParent* rig = MainCameraParent::Instance();
        // The address is compared, not the colours: only the rig's own gradient gives way to the
        // pattern's hue.
        if (material->GetTexture() && rig && &gradient == rig->GradientMaterial().get())
            for (const std::string_view band : Bands) worn->SetColor(band, material->GetColor());
    }
    balloon.UpdateMaterial(worn);
    const ShopManager* shop = ShopManager::Instance();
    if (shop && shop->CurrentSkin().mesh) balloon.UpdateMesh(shop->CurrentSkin().mesh);
    return worn;
}

MaterialPtr GlassFor(const Material& worn, const MaterialPtr& glass) {
    // The shared glass itself is returned here, so recolouring the result would show on other
    // balloons in it.
    if (!worn.GetTexture() || !ABTestHandlerSO::Instance().GRADIANT_BALLOON()) return glass;
    const MaterialPtr tinted = glass->Clone();
    for (const std::string_view band : Bands) tinted->SetColor(band, worn.GetColor(band, glass->GetColor(band)));
    return tinted;
}

void CopyTexture(const Material& from, Material& to) {
    to.SetTexture(from.GetTexture());
    to.textureOffset = from.textureOffset;
    to.textureScale = from.textureScale;
}

}  // namespace Gonflo::BalloonSkin
