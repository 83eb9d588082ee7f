/*
 * Loads the table of GUIDs and answers look-ups in it. A look-up calls Init first, which passes
 * the file's text to Parse; all of them share the one map that Use<GUIDMapper>() gives.
 */
#include "framework/assets/guid_mapper.h"

#include <sstream>

#include "engine/storage/resources.h"

using namespace Engine;

namespace Gonflo {

void GUIDMapper::Init() {
    if (std::exchange(Use<GUIDMapper>().initialized, true)) return;
    if (const auto text = Resources::TryText(fmt::format("{}.txt", FILE_NAME)))
        Parse(*text);
    else
        Log::Error("GUIDMapper.Error can't find file : {}", FILE_NAME);
}

void GUIDMapper::Parse(std::string_view text) {
    const double start = Time::RealNow();
    auto& guidMap = Use<GUIDMapper>().guidMap;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        // The length is tested first, so both substr calls stay within the line. A line of exactly
        // 32 characters passes and files an empty path. For a repeated GUID emplace changes
        // nothing, so the first path holds.
        if (line.size() < GUID_LENGTH || !guidMap.emplace(line.substr(0, GUID_LENGTH), line.substr(GUID_LENGTH)).second)
            Log::Error("GUIDMapper.Error short or repeated entry : {}", line);
    }
    // The count is of the whole map, with what earlier calls of Parse added.
    Log::Info("[GUIDMapper] Parsed by : {:.10f} miliseconds for {}", (Time::RealNow() - start) * 1000, guidMap.size());
}

std::optional<std::string> GUIDMapper::GUIDToAssetPath(std::string_view guid) {
    Init();
    const auto& guidMap = Use<GUIDMapper>().guidMap;
    if (const auto found = guidMap.find(guid); found != guidMap.end()) return found->second;
    Log::Info("GUIDMapper.Log can't find path for Guid : {}", guid);
    return std::nullopt;
}

}  // namespace Gonflo
