#pragma once

#include <map>

#include "engine/core/core.h"

namespace Engine {
class ShapeRenderer;
}

namespace Gonflo {

/// A gate that opens, for good, once all its buttons have been pressed.
class Button3DDoor : public Engine::Component {
public:
    float waitBeforeOpeningDoor = 0;
    /// How long it takes to open, in seconds.
    float speed = 1;
    bool opened = false;

    /// Two leaves, centred on `root`, that draw back into their ends.
    static Button3DDoor& BuildSliding(Engine::Object& root, const std::vector<int>& doorID, float width);
    /// One leaf along `root`'s x, which swings about `root` to the local angle `rotationAngle`.
    static Button3DDoor& BuildSwinging(Engine::Object& root, const std::vector<int>& doorID, float length,
                                       float rotationAngle);

    void OnButtonPress(int id, bool open);

private:
    void Awake() override;
    /// A row of lamps, one for each button that it waits for.
    void AddLamps(Engine::Object& parent, const std::vector<int>& doorID, Engine::Vec2 at);
    void Open();

    /// Those not yet pressed, with their lamps.
    std::multimap<int, Engine::Ref<Engine::ShapeRenderer>> awaited;
    /// Each has its origin at the middle of the gate. There are none when it swings.
    std::vector<Engine::Ref<Engine::Object>> leaves;
    float travel = 0;
    float rotationAngle = 0;
};

}  // namespace Gonflo
