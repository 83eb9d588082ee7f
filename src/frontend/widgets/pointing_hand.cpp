/*
 * Hangs a tilted hand icon on a target and slides it to and fro on a diagonal.
 */
#include "frontend/widgets/pointing_hand.h"

#include "engine/ui/ui.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

class Tapping : public UiComponent {
    void Update() override {
        // One full swing a second, going on while the game is paused: the hand moves between (48,
        // -64) and (76, -92).
        const float reach = 14 * std::sin(2 * Pi * Time::UnscaledNow());
        rect.SetAnchoredPosition(Vec2(62, -78) + Vec2(reach, -reach));
    }
};

}  // namespace

Object& AddPointingHand(Object& target) {
    Object& hand = Kit::Icon(target, "Hand", "icons/hand", 140);
    hand.transform.SetLocalAngle(20);
    hand.Add<Tapping>();
    // It points at its target, badge and all.
    hand.Add<DeclaredOverlap>();
    return hand;
}

}  // namespace Gonflo
