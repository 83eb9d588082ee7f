/*
 * Reads the collected UI nodes to list the texts that show and the controls that a finger can
 * reach. Reach is tested with the router's own hit rules, so a control counts only if a press at
 * the reported point would go to it.
 */
#include "engine/ui/ui_survey.h"

#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/pointer/pointer_router.h"

namespace Engine::UiSurvey {
namespace {

constexpr float FaintestVisibleAlpha = 0.02f;
/// Where a control is probed along each axis, the middle first.
constexpr std::array ProbeShares{0.5f, 0.15f, 0.85f};

/// Empty when the node shows no text.
std::string TextOf(const UiNode& node) {
    const auto* label = EnabledOn<Label>(node.rect->object);
    if (!label || label->Text().empty()) return {};
    // The three alphas multiply: 0.1, 0.5 and 0.3 give 0.015, which counts as faded though none of
    // them is that faint alone.
    const bool faded = node.alpha * label->color.a * label->Style().color.a < FaintestVisibleAlpha;
    return faded || !node.Shows(label->Extent()) ? std::string() : label->PlainText();
}

std::string FirstTextUnder(const Object& object, std::span<const UiNode> nodes) {
    for (const UiNode& node : nodes)
        if (node.rect->object.IsUnder(object))
            if (std::string text = TextOf(node); !text.empty()) return text;
    return {};
}

std::optional<Vec2> PointThatReaches(const UiNode& node, std::span<const UiNode> nodes) {
    if (!node.Shows(node.rect->LocalRect())) return std::nullopt;
    // Probing only the part that shows lets a control half scrolled out of view still be found. A
    // part from 100 to 200 across is probed at 150, 115 and 185.
    const Rect visible = node.VisiblePart(node.rect->LocalRect());
    for (float y : ProbeShares) {
        for (float x : ProbeShares) {
            const Vec2 point = glm::round(visible.min + visible.Size() * Vec2(x, y));
            // Going through the receiver makes a hit on the control's own label count, unless the
            // label has an enabled handler itself.
            if (PointerRouter::Receiver(PointerRouter::Hit(nodes, point)) == &node.rect->object) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const UiNode& node : Use<UiSystem>().Collect())
        if (std::string text = TextOf(node); !text.empty()) texts.push_back(std::move(text));
    return texts;
}

std::vector<Target> ReachableControls() {
    // Collected once, so that all controls are judged against the same nodes, which the probes
    // need in full to find what covers what.
    const std::vector<UiNode> nodes = Use<UiSystem>().Collect();
    std::vector<Target> targets;
    for (const UiNode& node : nodes) {
        Object& object = node.rect->object;
        const auto* control = object.Get<Control>();
        if (!control || !control->IsUsable()) continue;
        if (const std::optional<Vec2> point = PointThatReaches(node, nodes))
            targets.push_back({object, object.name, FirstTextUnder(object, nodes), *point});
    }
    return targets;
}

}  // namespace Engine::UiSurvey
