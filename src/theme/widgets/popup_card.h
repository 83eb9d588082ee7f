#pragma once

#include "engine/ui/graphics/label.h"
#include "theme/widgets/chunky_button.h"
#include "theme/widgets/slab.h"

namespace Theme {

/// A title on a slab.
class Ribbon : public Slab {
public:
    Engine::Ref<Engine::Label> label;

    using Slab::Slab;

    void SetTone(Tone tone);
};

/// A card with a ribbon over its top edge.
class PopupCard : public Engine::UiComponent {
public:
    Engine::Ref<Ribbon> ribbon;
    Engine::Ref<Engine::Label> title;

    /// How much shorter the ribbon is at each end beside a close button.
    static constexpr float RibbonShortening = 96;

    /// Puts a button named "Close" on the top right corner, and shortens the ribbon to make room for it.
    ChunkyButton& AddClose();
};

}  // namespace Theme
