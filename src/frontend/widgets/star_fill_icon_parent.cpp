/*
 * Shows one star until progress passes its mark, then drops it or switches it off. Init stores the
 * mark and the mode, undoes any earlier fall and ends with Check(0), so it must come before the
 * caller's own checks. After a fall, Check does nothing until the next Init.
 */
#include "frontend/widgets/star_fill_icon_parent.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_tweens.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float FadeSeconds = 0.5f;
constexpr float FallDistance = 45;

}  // namespace

void StarFillIconParent::Init(float mark, bool losesStars) {
    value = mark;
    weLoseStars = losesStars;
    alreadyAnim = false;
    Tweens::Kill(*star);
    Tweens::Kill(star->transform);
    // Recorded once, before any fall has moved or faded the star, so later calls restore the
    // original look.
    if (!rest) rest = {star->transform.LocalPosition(), star->color};
    star->transform.SetLocalScale(1);
    star->transform.SetLocalPosition(rest->position);
    star->color = rest->color;
    Check(0);
}

void StarFillIconParent::Check(float progression) {
    if (alreadyAnim) return;
    const bool passed = progression > value;
    if (weLoseStars && passed) {
        alreadyAnim = true;
        Tweens::LocalMoveY(star->transform, -FallDistance, FadeSeconds).Relative();
        Tweens::Fade(*star, 0, FadeSeconds).OnComplete(*this, [this] { star->object.SetActive(false); });
        return;
    }
    star->object.SetActive(!passed);
    if (weLoseStars || passed) return;
    Tweens::Kill(*star);
    star->color.a = 0;
    Tweens::Fade(*star, 1, FadeSeconds);
}

bool StarFillIconParent::IsEnabled() const {
    return star->object.ActiveInTree();
}

}  // namespace Gonflo
