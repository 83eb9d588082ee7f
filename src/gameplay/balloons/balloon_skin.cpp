#include "gameplay/balloons/balloon_skin.h"

#include "economy/shop/shop_manager.h"
#include "gameplay/balloons/balloon.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"

using namespace Engine;

namespace Gonflo::BalloonSkin {

const std::vector<MaterialPtr>& Materials() {
    const ShopManager* shop = ShopManager::Instance();
    const bool chosen = shop && !shop->CurrentSkin().materials.empty();
    return chosen ? shop->CurrentSkin().materials : GlobalVariables::Instance().balloonMaterials;
}

MaterialPtr Dress(Balloon& balloon, const MaterialPtr& material, const Material& gradient) {
    MaterialPtr worn = material;
    if (ABTestHandlerSO::Instance().GRADIANT_BALLOON()) {
        worn = gradient.Clone();
        CopyTexture(*material, *worn);
    }
    balloon.UpdateMaterial(worn);
    const ShopManager* shop = ShopManager::Instance();
    if (shop && shop->CurrentSkin().mesh) balloon.UpdateMesh(shop->CurrentSkin().mesh);
    return worn;
}

void CopyTexture(const Material& from, Material& to) {
    to.SetTexture(from.GetTexture());
    to.textureOffset = from.textureOffset;
    to.textureScale = from.textureScale;
}

}  // namespace Gonflo::BalloonSkin
