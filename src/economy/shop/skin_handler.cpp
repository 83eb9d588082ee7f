/*
 * Dresses the object's renderer at the start and again after each change of the shop's selection.
 */
#include "economy/shop/skin_handler.h"

#include "economy/shop/shop.h"
#include "economy/shop/shop_manager.h"
#include "engine/render/mesh/mesh_renderer.h"

using namespace Engine;

namespace Gonflo {

void SkinHandler::Awake() {
    Shop::Events().selectionChanged.Subscribe(*this, [this](Item&) { Dress(); });
    Dress();
}

void SkinHandler::Dress() {
    const Skin& skin = ShopManager::Instance()->CurrentSkin();
    auto& renderer = object.Require<MeshRenderer>();
    if (skin.mesh) renderer.mesh = skin.mesh;
    // Without materials the upper bound would be -1. With two, a matIndex of 5 takes material 1.
    if (!skin.materials.empty())
        renderer.SetMaterial(skin.materials[Clamp(matIndex, 0, int(skin.materials.size()) - 1)]);
}

}  // namespace Gonflo
