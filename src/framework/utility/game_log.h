#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/math/color.h"
#include "framework/forward.h"

namespace Talvik::Utility::LogWrapper {

enum class GameLogLevel { Info, Warning, Error, Disabled };

/// The framework's way into the engine's log, with a tag for each area. Information shows in debug builds only.
class GameLog {
public:
    /// The lowest level that is shown, for the rest of the run.
    static void SetLogLevel(GameLogLevel level);

    static void Log(const auto& message) { Write(Level::Info, GetString(message)); }
    static void LogWarning(const auto& message) { Write(Level::Warning, GetString(message)); }
    static void LogError(const auto& message) { Write(Level::Error, GetString(message)); }
    static void Log(std::string_view tag, const auto& message) { Log(GetTagText(tag) + GetString(message)); }
    static void LogWarning(std::string_view tag, const auto& message) {
        LogWarning(GetTagText(tag) + GetString(message));
    }
    static void LogError(std::string_view tag, const auto& message) { LogError(GetTagText(tag) + GetString(message)); }
    static void LogException(const std::exception& exception) { Write(Level::Exception, exception.what()); }

    static std::string GetTagText(std::string_view tag);
    /// The log is plain text, so the colour has no effect.
    static std::string GetColoredText(Engine::Color, std::string text) { return text; }
    static std::string GetString(const auto& message) { return fmt::to_string(message); }
    static std::string GetString(const char* message) { return message ? message : "Null"; }
    static std::string GetString(std::nullptr_t) { return "Null"; }

private:
    using Level = Engine::Log::Level;

    static void Write(Level level, std::string message);
};

}  // namespace Talvik::Utility::LogWrapper
