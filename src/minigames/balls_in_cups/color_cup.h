#pragma once

#include "engine/core/core.h"
#include "engine/physics/contact_listener.h"

namespace Gonflo {

class MiniGameBallsInCups;

/// A cup that wants the balls of one colour, and tells the game of each that drops in.
class ColorCup : public Engine::Component, public Engine::ContactListener {
public:
    /// An index into the balloon materials.
    int colorID = 0;

    /// `root` is at its foot.
    static ColorCup& Build(Engine::Object& root, MiniGameBallsInCups& game, int colorID, float width);

    /// Sparkles, for a ball that belongs here.
    void Cheer();

    void OnTriggerEnter(const Engine::Contact2D& contact) override;

private:
    Engine::Ref<MiniGameBallsInCups> game;
    Engine::Ref<Engine::Object> sparkles;
};

}  // namespace Gonflo
