#pragma once

#include "engine/ui/canvas/rect_transform.h"

namespace Engine {

/// Fades or switches off its object and all under it. Groups multiply down the tree.
class CanvasGroup : public UiComponent {
public:
    float alpha = 1;
    /// Off, controls ignore the finger but still stop it.
    bool interactable = true;
    /// Off, the finger passes through. An alpha of 0 alone does not let it.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Whether the groups over `object` leave it interactable.
    static bool AllowInteraction(const Object& object);
};

}  // namespace Engine
