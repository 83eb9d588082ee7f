#pragma once

#include "economy/currency/currency_manager.h"
#include "startup/game_test.h"
#include "support/shots.h"
#include "theme/kit.h"

namespace Testing {

/// For the screens that take or give coins.
class EconomyScreenTest : public GameTest {
protected:
    static constexpr const char* FailingVideos = R"({"Publisher": {"videos": "fail"}})";

    void Watch(std::string_view button) {
        Tap(button);
        RunSeconds(2.2f);
    }

    /// Builds a template on a canvas of its own.
    template <class Build>
    static decltype(auto) OnCanvas(Build build) {
        return Engine::Instantiate("Canvas", nullptr, [&](Engine::Object& root) -> decltype(auto) {
            Kit::Sky(Kit::Canvas(root));
            return build(Engine::AddUi(root, "Root"));
        });
    }

    /// Draws the screen, which must log no error.
    void Draw(std::string_view name) {
        Shoot(name);
        EXPECT_THAT(TakeLog(Engine::Log::Level::Error), testing::IsEmpty());
    }
};

}  // namespace Testing
