#pragma once

#include <string_view>

#include "engine/core/json.h"
#include "framework/forward.h"
#include "support/saved_keys.h"
#include "support/world_test.h"

namespace Testing {

/// The whole game in this process, with nothing saved to the disk. `configuration` holds the records that differ from
/// a plain offline game's, and `prefs` the saved preferences at launch; both are JSON objects.
class GameTest : public WorldTest {
protected:
    static constexpr const char* LevelKey = SavedKeys::Level;

    /// Runs no frame.
    void Launch(std::string_view configuration = "{}", std::string_view prefs = "{}");
    /// Up to the first frame of the level scene, or of the map.
    void Boot(std::string_view configuration = "{}", std::string_view prefs = "{}");
    /// Up to an empty scene in place of the router: the bindings, the UI frame, the saved data, the configuration and
    /// the managers of the services scene, and nothing else. Objects made with `Instantiate` are injected.
    void BootServices(std::string_view configuration = "{}", std::string_view prefs = "{}");

    /// Fails the test when `done` has not come true within that much game time.
    void RunUntil(const std::function<bool()>& done, float seconds = 10);
    /// Presses and lifts on the control of that name or text, and fails the test when a finger can reach none.
    void Tap(std::string_view name);
    bool CanTap(std::string_view name) const;
    bool Shows(std::string_view text) const;
    int Scene() const;
    static int Coins();
    static Framework::UIFrame& Frame();

    /// The analytics events, transactions and ads of that name so far.
    std::vector<Engine::Json> Reported(std::string_view name) const;

    std::vector<Engine::Json> reports;
};

}  // namespace Testing
