#pragma once

#include "engine/ui/canvas/rect_transform.h"
#include "frontend/forward.h"

namespace Gonflo {

/// Entry buttons along a side of the map, from the top down. When they outgrow it, they all shrink.
class SideColumn : public Engine::UiComponent {
public:
    /// `root` is the strip that the entries may take.
    static SideColumn& Build(Engine::Object& root);
    /// A slot for a `Kit::SideWidget` with its caption, which belongs in its middle. An inactive slot takes no room.
    Engine::Object& Add(std::string name);

private:
    void LateUpdate() override;

    Engine::Ref<Engine::RectTransform> stack;
};

}  // namespace Gonflo
