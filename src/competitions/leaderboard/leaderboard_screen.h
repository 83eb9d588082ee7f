#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Gonflo {

class LeaderboardLayout;

/// The player's standing on a card, for a page of the home screen.
class LeaderboardScreen : public Engine::Component {
public:
    /// Through which another name, or a climb, can be shown.
    Engine::Ref<LeaderboardLayout> layout;

    /// The card lies in the middle of `root`, and needs about 800 by 1300 with its ribbon; it shows more rows in a
    /// `root` that a tall screen makes taller.
    static LeaderboardScreen& Build(Engine::Object& root);

    void Show();

private:
    void Start() override;
    /// Shows as many more rows as `more` holds, in the card's units.
    void FitRows(float more);

    Engine::Ref<Engine::RectTransform> card;
    int shownRows = 0;
    bool started = false;
};

}  // namespace Gonflo
