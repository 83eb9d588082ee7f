#pragma once

#include "engine/core/component.h"

namespace Gonflo {

class LeaderboardLayout;

/// The player's standing on a card, for a page of the home screen.
class LeaderboardScreen : public Engine::Component {
public:
    /// The card lies in the middle of `root`, and needs about 800 by 1300 with its ribbon.
    static LeaderboardScreen& Build(Engine::Object& root);

    void Show();

private:
    void Start() override { Show(); }

    Engine::Ref<LeaderboardLayout> layout;
};

}  // namespace Gonflo
