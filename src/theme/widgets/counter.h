#pragma once

#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "theme/format.h"

namespace Theme {

/// An amount with its icon on a ground: a pill, a tag or a reward tile.
class Counter : public Engine::UiComponent {
public:
    Engine::Ref<Engine::Box> ground;
    /// Null on a tag.
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> label;

    void SetText(std::string_view text) { label->SetText(text); }
    void SetValue(std::int64_t value) { SetText(Kit::Number(value)); }
    void SetSeconds(std::int64_t seconds) { SetText(Kit::Duration(seconds)); }
};

}  // namespace Theme
