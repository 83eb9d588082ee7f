/*
 * Lays a kit reward tile over its root and exposes the tile's icon and label for others to set.
 */
#include "frontend/screens/win/reward_view.h"

#include "theme/kit.h"

namespace Gonflo {

RewardView& RewardView::Build(Engine::Object& root) {
    auto& view = root.Add<RewardView>();
    const auto tile = Kit::RewardTile(root, "Tile", "", "").Fill();
    view.icon = tile->icon;
    view.amountLabel = tile->label;
    return view;
}

}  // namespace Gonflo
