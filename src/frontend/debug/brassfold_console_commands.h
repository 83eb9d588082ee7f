#pragma once

#include <string>

#include "engine/core/component.h"

namespace Gonflo {

/// The developer console: a line of the debug panel into which a command is typed.
class BrassfoldConsoleCommands : public Engine::Component {
public:
    static BrassfoldConsoleCommands& Build(Engine::Object& line);

    /// Runs one command, such as "LoadLevel 12", and returns what to tell the tester.
    static std::string Execute(const std::string& command);

private:
    static std::string LoadLevel(int level);
};

}  // namespace Gonflo
