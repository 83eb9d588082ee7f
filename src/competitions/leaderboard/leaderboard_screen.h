#pragma once

#include "engine/core/component.h"

namespace Gonflo {

class LeaderboardLayout;

/// The player's standing on a card, for a page of the home screen.
class LeaderboardScreen : public Engine::Component {
public:
    /// Through which another name, or a climb, can be shown.
    Engine::Ref<LeaderboardLayout> layout;

    /// The card lies in the middle of `root`, and needs about 800 by 1300 with its ribbon; it grows with a `root` that
    /// a tall screen makes taller.
    static LeaderboardScreen& Build(Engine::Object& root);

    void Show();

private:
    void Start() override { Show(); }
};

}  // namespace Gonflo
