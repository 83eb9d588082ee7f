#include "startup/telemetry/play_state.h"

#include "economy/shop/shop_manager.h"
#include "gameplay/flow/score/current_level.h"

namespace Gonflo {

PlayState PlayState::Current() {
    PlayState play;
    play.loadedLevel = CurrentLevel::Get();
    if (const ShopManager* shop = ShopManager::Instance()) {
        play.shapeMeshName = shop->ShapeName();
        play.skinMaterialName = shop->ColorName();
    }
    return play;
}

}  // namespace Gonflo
