#pragma once

#include <functional>
#include <string_view>

#include "engine/core/math/color.h"
#include "framework/utility/scene_instance.h"
#include "frontend/widgets/ui_panel_container.h"

namespace Gonflo {

/// An announcement that pops up in the middle of the screen and goes again.
class UITextBigEvent : public UIPanelInterface, public Framework::SceneInstance<UITextBigEvent> {
public:
    static UITextBigEvent& Build(Engine::Object& root);

    /// A second one replaces the first, whose callback then never comes.
    void Show(std::string_view message, Engine::Color color, std::function<void()> onCompleted = {});

private:
    Engine::Ref<Engine::Label> text;
};

}  // namespace Gonflo
