/*
 * Builds the card that introduces survival, with a balloon ringed by spiky enemies above a line of
 * text, and returns it so that the caller can add its own buttons.
 */
#include "progression/survival/survival_poster.h"

#include "engine/ui/ui.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {

Object& AddSurvivalPoster(Object& parent, std::string_view pitch) {
    const auto card = Kit::Popup(parent, "Survival", {880, 1120}, Tone::Purple).At(Anchor::Center, 0, -70);
    Object& stage = AddUi(card, "Stage", Place::Top(0, -350));
    Kit::Sunburst(stage, 560, Palette::Purple.WithAlpha(0.3f));
    Kit::Icon(stage, "Balloon", "icons/balloon", 320);
    // x and y place the enemy around the balloon, and z is not a depth but the size of its icon.
    for (const Vec3& enemy : {Vec3(-250, 70, 170), Vec3(255, 100, 130), Vec3(215, -100, 190), Vec3(-200, -125, 110)})
        Kit::Icon(stage, "Enemy", "icons/spiky", enemy.z).At(Anchor::Center, enemy.x, enemy.y);
    Kit::Body(card, "Pitch", pitch).Size(760, 140).At(Anchor::Top, 0, -680);
    return card;
}

}  // namespace Gonflo
