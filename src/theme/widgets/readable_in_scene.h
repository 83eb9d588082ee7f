#pragma once

#include "engine/text/world_text.h"

namespace Theme {

/// Keeps the text on its object no smaller on the screen than a player can read, however small what carries it looks
/// from where the main camera stands: it grows the object, past what carries it if need be.
class ReadableInScene : public Engine::Component {
private:
    void Awake() override { text = object.Require<Engine::WorldText>(); }
    void LateUpdate() override;

    Engine::Ref<Engine::WorldText> text;
};

}  // namespace Theme
