#include "frontend/widgets/pointing_hand.h"

#include "engine/ui/canvas/ui_system.h"
#include "engine/ui/ui.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

/// What is drawn over a hand this solid hides it.
constexpr float HidingAlpha = 0.5f;
/// The share of a hand that must be in sight for it to be drawn at all.
constexpr float WholeShare = 0.75f;
/// How often the hand to draw is chosen again, in frames, while no hand comes or goes.
constexpr std::int64_t ChoiceFrames = 6;

class Tapping : public UiComponent {
    void Update() override {
        const float reach = 14 * std::sin(2 * Pi * Time::UnscaledNow());
        rect.SetAnchoredPosition(Vec2(62, -78) + Vec2(reach, -reach));
    }
};

/// Whether a scroll view or the edge of the screen leaves most of the hand in sight.
bool IsWhole(const UiNode& node) {
    const Rect whole = node.rect->ScreenRect();
    const Vec2 seen = glm::max(node.VisiblePart(node.rect->LocalRect()).Size(), Vec2());
    return seen.x * seen.y >= WholeShare * whole.Size().x * whole.Size().y;
}

/// Whether something drawn after the node at `at` lies over `point`: a picture that hides it, or anything that keeps
/// the finger from it, as a dim or a page does, whatever its colour. What belongs to `owner` does not count.
bool IsCovered(const std::vector<UiNode>& nodes, std::size_t at, Vec2 point, const Object& owner) {
    for (std::size_t i = at + 1; i < nodes.size(); ++i) {
        const UiNode& node = nodes[i];
        // A picture reaches beyond its rectangle only by a shadow or a glow, which hides nothing.
        if (!node.VisiblePart(node.rect->LocalRect()).Contains(point) || node.rect->object.IsUnder(owner)) continue;
        for (const Component* component : node.rect->object.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component);
            if (!graphic || !graphic->Enabled() || graphic->additive) continue;
            if (!node.VisiblePart(graphic->Extent()).Contains(point)) continue;
            const bool stopsTheFinger = graphic->raycastTarget && node.groupsBlockRaycasts && node.canvasesRaycast;
            const bool hides = graphic->color.a * node.alpha >= HidingAlpha && !dynamic_cast<const Label*>(graphic);
            if (stopsTheFinger || hides) return true;
        }
    }
    return false;
}

}  // namespace

bool PointingHand::IsDrawn() const {
    return IsActiveAndEnabled() && picture && picture->Enabled();
}

void PointingHand::OnEnable() {
    PointingHands& all = Use<PointingHands>();
    std::erase_if(all.hands, [](const Ref<PointingHand>& hand) { return !hand; });
    all.hands.emplace_back(*this);
    all.isChanged = true;
    // It waits for its turn.
    Draw(false);
}

void PointingHand::OnDisable() {
    PointingHands& all = Use<PointingHands>();
    std::erase_if(all.hands, [this](const Ref<PointingHand>& hand) { return !hand || hand.Get() == this; });
    all.isChanged = true;
}

void PointingHand::Draw(bool drawn) {
    if (picture) picture->SetEnabled(drawn);
}

PointingHands::PointingHands() {
    World::Current().Schedule(Phase::Layout, *this, [this] { Choose(); });
}

void PointingHands::Choose() {
    std::erase_if(hands, [](const Ref<PointingHand>& hand) { return !hand || !hand->IsActiveAndEnabled(); });
    // What covers a hand comes and goes slowly next to a frame, and a new hand waits unseen for its turn.
    const std::int64_t frame = Time::FrameCount();
    if (hands.empty() || (!std::exchange(isChanged, false) && frame - chosenInFrame < ChoiceFrames)) return;
    chosenInFrame = frame;
    const std::vector<UiNode> nodes = Use<UiSystem>().Collect();
    // The first in drawing order of the most pressing kind: down a list, the first entry.
    PointingHand* chosen = nullptr;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto known = std::ranges::find(hands, &nodes[i].rect->object,
                                             [](const Ref<PointingHand>& hand) { return &hand->object; });
        if (known == hands.end() || !IsWhole(nodes[i])) continue;
        PointingHand* hand = known->Get();
        Object* owner = hand->object.Parent();
        const Vec2 point = owner && owner->Get<RectTransform>() ? RectOf(*owner).ScreenRect().Center()
                                                                : hand->rect.ScreenRect().Center();
        if (!nodes[i].clip.Contains(point) || IsCovered(nodes, i, point, owner ? *owner : hand->object)) continue;
        if (!chosen || hand->kind < chosen->kind) chosen = hand;
    }
    for (const Ref<PointingHand>& hand : hands) hand->Draw(hand.Get() == chosen);
}

PointingHand& CountAsPointingHand(Object& hand, HandKind kind) {
    auto& pointing = hand.Add<PointingHand>();
    pointing.kind = kind;
    pointing.picture = hand.Get<Image>();
    return pointing;
}

Object& AddPointingHand(Object& target, HandKind kind) {
    Object& hand = Kit::Icon(target, "Hand", "icons/hand", 140);
    hand.transform.SetLocalAngle(20);
    hand.Add<Tapping>();
    // It points at its target, badge and all.
    hand.Add<DeclaredOverlap>();
    CountAsPointingHand(hand, kind);
    return hand;
}

}  // namespace Gonflo
