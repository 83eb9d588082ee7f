#pragma once

#include "gameplay/surfaces/hole.h"

namespace Gonflo {

/// A whirlpool that takes a released balloon once most of it is over it.
class Hole2 : public Hole {
public:
    static Hole2& Build(Engine::Object& root, float radius);

private:
    void Swallow(Balloon& balloon) override;
};

/// A pit through which a released balloon falls out of the game, once all of it is over it.
class IngameHole : public Hole {
public:
    static IngameHole& Build(Engine::Object& root, float radius);

private:
    void OnSunk(Balloon& balloon) override;
};

}  // namespace Gonflo
