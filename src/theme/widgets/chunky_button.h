#pragma once

#include <optional>

#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/linear_layout.h"
#include "theme/widgets/badge.h"
#include "theme/widgets/counter.h"
#include "theme/widgets/slab.h"
#include "theme/widgets/squash_button.h"

namespace Theme {

/// A slab to press, showing an icon, a text and a price in a row, or any of them. Grey while not interactable.
class ChunkyButton : public SquashButton {
public:
    static constexpr std::string_view VideoIcon = "glyphs/video";

    Engine::Ref<Slab> slab;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> priceLabel;
    /// Only a side widget has these two.
    Engine::Ref<Badge> badge;
    Engine::Ref<Counter> caption;

    explicit ChunkyButton(Tone tone = Tone::Green);

    void SetTone(Tone tone);
    void SetText(std::string_view text);
    /// Empty for none.
    void SetIcon(std::string_view art);
    /// In coins.
    void SetPrice(std::optional<std::int64_t> price);

private:
    void ShowInteractable() override { Refresh(); }
    void Refresh();

    Tone tone;
    Engine::Ref<Engine::RowLayout> content;
    bool iconIsGlyph = false;
};

}  // namespace Theme
