#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace Engine::Log {

enum class Level { Info, Warning, Error, Exception };

struct Entry {
    Level level;
    std::string message;
};

/// Raised for every entry. While nobody listens, warnings and worse go to standard error.
Event<const Entry&>& Written();
void Write(Level level, std::string message);
/// Writes `text` to standard error as it stands. What cannot be written there (a full disk, a closed stream) is
/// dropped: a log line never stops the game.
void ToStandardError(std::string_view text) noexcept;
/// "level: message" and a new line, to standard error, as `ToStandardError` does.
void LineToStandardError(Level level, std::string_view message) noexcept;
/// "info", "warning", "error" or "exception".
const char* NameOf(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Runs `step`. An exception out of it is logged, and the caller goes on.
template <class Step>
void Guarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        Write(Level::Exception, failure.what());
    }
}

}  // namespace Engine::Log
