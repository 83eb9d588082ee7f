/*
 * Filters messages by one threshold, shared through the engine's world, before they reach the
 * engine's log.
 */
#include "framework/utility/game_log.h"

#include "engine/core/world.h"

namespace Talvik::Utility::LogWrapper {
namespace {

struct Threshold {
#ifdef NDEBUG
    GameLogLevel level = GameLogLevel::Warning;
#else
    GameLogLevel level = GameLogLevel::Info;
#endif
};

// Levels other than Info and Warning, exceptions among them, count as Error.
GameLogLevel GateOf(Engine::Log::Level level) {
    if (level == Engine::Log::Level::Info) return GameLogLevel::Info;
    return level == Engine::Log::Level::Warning ? GameLogLevel::Warning : GameLogLevel::Error;
}

}  // namespace

void GameLog::SetLogLevel(GameLogLevel level) {
    Engine::Use<Threshold>().level = level;
}

std::string GameLog::GetTagText(std::string_view tag) {
    return fmt::format("[{}] ", tag);
}

void GameLog::Write(Level level, std::string message) {
    // Relies on the order of the enum: Disabled ranks above Error, so it lets nothing through.
    if (Engine::Use<Threshold>().level <= GateOf(level)) Engine::Log::Write(level, std::move(message));
}

}  // namespace Talvik::Utility::LogWrapper
