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

    /// Puts a button named "Close" on the top right corner, and shortens the ribbon to make room for it.
    ChunkyButton& AddClose();
};

}  // namespace Theme
