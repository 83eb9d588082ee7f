#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/files.h"

namespace Testing {

/// The game installed apart, as a player has it, in a folder that is removed with this. A test may change its
/// content, as a player who writes room files does.
class CopiedGame {
public:
    CopiedGame();
    CopiedGame(const CopiedGame&) = delete;

    /// Lays `text` over a file of the content, by its path there: "rooms/first.json".
    void Write(const std::string& path, std::string_view text) const;
    /// Its own driver, which finds its content beside it.
    std::string Driver() const;

private:
    Engine::Files::TemporaryFolder folder;
};

}  // namespace Testing
