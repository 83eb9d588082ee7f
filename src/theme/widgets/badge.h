#pragma once

#include "engine/ui/graphics/label.h"

namespace Theme {

/// A dot with a count or a mark, for news.
class Badge : public Engine::UiComponent {
public:
    Engine::Ref<Engine::Label> label;

    void Show(std::string_view text = "!") {
        label->SetText(text);
        object.SetActive(true);
    }
    void Hide() { object.SetActive(false); }
    /// Hides at zero.
    void SetCount(int count) { count > 0 ? Show(count > 99 ? "99+" : std::to_string(count)) : Hide(); }
};

}  // namespace Theme
