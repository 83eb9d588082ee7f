#include "economy/shop/screen/shop_extras.h"

#include "economy/shop/shop.h"
#include "engine/render/camera.h"
#include "engine/render/flat/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "framework/localization/qz_localization_manager.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {

ItemViewer& ItemViewer::Build(Object& root) {
    auto& viewer = root.Add<ItemViewer>();
    Kit::Dim(root);
    Kit::Sunburst(root);
    viewer.image = Kit::Icon(root, "Item", "", 520);
    // The one way on from the item is its way back too, so that the key puts it away and stays in the shop.
    Kit::Button(root, "Continue", Translate("Continue"))
        .At(Anchor::Center, 0, -480)
        .OnClick(viewer, &ItemViewer::Close);
    Shop::Events().itemUnlocked.Subscribe(viewer, [&viewer](Item& item) {
        // A piece of an item that is still locked is no item to show yet.
        if (!item.IsMaxedOut()) return;
        viewer.image->SetSprite(item.Icon());
        viewer.object.SetActive(true);
    });
    root.SetActive(false);
    return viewer;
}

void ItemUnLocker::UnlockAllItems() {
    Shop::UnlockAllItems();
}

void ItemUnLocker::LockAllItems() {
    Shop::LockAllItems();
}

void CanvasGroupRenderer::Update() {
    const float wanted = object.Require<CanvasGroup>().alpha;
    if (std::exchange(alpha, wanted) == wanted) return;
    for (SpriteRenderer* sprite : object.GetAllInChildren<SpriteRenderer>(Search::IncludeInactive))
        sprite->color.a = alpha;
}

void FillScreen::Start() {
    if (!object.Require<Camera>().orthographic)
        Log::Warning(
            "This script does only work with orthographic cameras and you camera is in perspective mode. Nothing will "
            "happen");
}

void FillScreen::RecalculateSize(const Bounds& bounds) {
    auto& camera = object.Require<Camera>();
    transform.SetPosition2D({transform.Position().x, bounds.Center().y});
    if (camera.orthographic) camera.orthographicSize = glm::length(bounds.Extents()) / std::min(camera.Aspect(), 1.f);
}

}  // namespace Gonflo
