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

    /// Two leaves that meet at `root` and reach `width` / 2 each way. Opened, each slides, its inner end first, to
    /// its open place in `root`'s space.
    static Button3DDoor& BuildSliding(Engine::Object& root, const std::vector<int>& doorID, float width,
                                      Engine::Vec2 leftOpen, Engine::Vec2 rightOpen);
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
    /// Each has its origin at the middle of the gate, and goes to the place of its mark. There are none when it
    /// swings.
    Engine::Ref<Engine::Object> leftDoor, rightDoor;
    Engine::Ref<Engine::Object> leftOpenPos, rightOpenPos;
    float rotationAngle = 0;
};

}  // namespace Gonflo
