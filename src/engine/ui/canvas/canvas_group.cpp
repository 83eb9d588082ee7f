/*
 * Walks from the object itself up its parents: the first enabled group that is not interactable
 * refuses, and one with `ignoreParentGroups` ends the walk after its own check.
 */
#include "engine/ui/canvas/canvas_group.h"

namespace Engine {

bool CanvasGroup::AllowInteraction(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent()) {
        const auto* group = EnabledOn<CanvasGroup>(*above);
        if (!group) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

}  // namespace Engine
