#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Gonflo {

/// The paths of assets by their GUIDs, from the resource guids.txt that the build writes: on each line, 32 characters
/// and then the path.
class GUIDMapper {
public:
    static constexpr std::size_t GUID_LENGTH = 32;
    static constexpr std::string_view FILE_NAME = "guids";

    /// Reads the file once, before the first scene loads.
    static void RuntimeInitialize() { Init(); }
    /// Reads the file, the first time it is called; a missing file is logged once and not tried again.
    static void Init();
    /// Adds the entries of a text. A short line or a GUID that is known already is logged and skipped.
    static void Parse(std::string_view text);
    static std::optional<std::string> GUIDToAssetPath(std::string_view guid);

private:
    std::map<std::string, std::string, std::less<>> guidMap;
    bool initialized = false;
};

}  // namespace Gonflo
