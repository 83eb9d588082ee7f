/*
 * Builds the level caption of the HUD's top row and refreshes it in OnEnable, so a new number
 * appears only once the object has been switched off and on again.
 */
#include "frontend/screens/hud/texts/level_label.h"

#include "framework/localization/qz_localization_manager.h"
#include "frontend/screens/hud/hud_layout.h"
#include "frontend/screens/hud/over_the_travelling_scene.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/room/level.h"
#include "startup/config/global_variables.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {

Object& LevelLabel::AddToHud(Object& parent) {
    Object& label =
        Kit::Text(parent, "Level", "", Type::Outlined(58)).Width(300).At(Anchor::Top, 0, HudLayout::TopRowY + 18);
    label.Add<LevelLabel>();
    OverTheTravellingScene::AddTo(label, OverTheTravellingScene::Kind::GivesWay);
    return label;
}

void LevelLabel::OnEnable() {
    const GameManager* game = GameManager::Instance();
    const Level* room = game ? game->GetCurrentLevel() : nullptr;
    const int level = GameManager::GetLoadedLevel();

    Label& label = object.Require<Label>();
    // A missing game or room counts as an ordinary level. Only the component is switched, not the
    // object, whose next enable then decides afresh.
    label.SetEnabled((!room || !room->isMiniGame) && !GlobalVariables::Instance().IsSurvivalMode());
    label.SetText(miniVersion ? fmt::format("LV.{:02}", level) : fmt::format("{} {}", Translate("LEVEL"), level));
}

}  // namespace Gonflo
