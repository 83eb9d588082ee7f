/*
 * Cuts and joins paths as plain text. The two Remove functions share CutAtLast and the two WWW
 * functions share WithPrefix, while the functions for shipped files all build on
 * GetStreamingAssetsFile.
 */
#include "framework/assets/path_utils.h"

#include "framework/assets/path_util.h"

namespace Gonflo::PathUtils {
namespace {

// Keeps what stands before the last mark. "rooms/first.json" has 16 characters, so the search for
// '.' goes back from index 14, finds 11 and gives "rooms/first". A mark at index 0 gives the empty
// text, just as no mark does.
std::string CutAtLast(std::string_view path, char mark) {
    // Without the test of the size, size() - 2 would wrap round to a huge number for a text of 0
    // or 1 characters.
    const std::size_t at = path.size() < 2 ? path.npos : path.rfind(mark, path.size() - 2);
    return std::string(path.substr(0, at == path.npos ? 0 : at));
}

std::string WithPrefix(std::string_view path, std::string_view prefix) {
    return fmt::format("{}{}", path.find(prefix) == path.npos ? prefix : "", path);
}

}  // namespace

// For "a/Resources/rooms/first.json" the folder is found at 2, the text after it is
// "rooms/first.json", and the result is "rooms/first".
std::string GetResourcePath(std::string_view fullPath) {
    const std::size_t at = fullPath.find(RESOURCE_FOLDER);
    return at == fullPath.npos ? "" : RemovePathExtention(fullPath.substr(at + RESOURCE_FOLDER.size()));
}

std::string RemovePathExtention(std::string_view path) {
    return CutAtLast(path, '.');
}

std::string RemoveLastPathComponent(std::string_view path) {
    return CutAtLast(path, '/');
}

// The slash is added whatever the path ends in, so pass a folder without one at its end.
std::string AppendPathComponent(std::string_view path, std::string_view pathComponent) {
    return fmt::format("{}/{}", path, pathComponent);
}

std::string AppendPathExtention(std::string_view path, std::string_view pathExtention) {
    return fmt::format("{}.{}", path, pathExtention);
}

std::string AppendWWWFilePrefix(std::string_view path) {
    return WithPrefix(path, WWW_FILE_PREFIX);
}

std::string AppendWWWJARPrefix(std::string_view path) {
    return WithPrefix(path, WWW_JAR_PREFIX);
}

std::string ShellString(std::string_view text) {
    return fmt::format("\"{}\"", text);
}

std::string GetDataRoot() {
    return PathUtil::GetStreamingAssetsPath();
}

// No extension leaves the name as it is, for names that bring their own. One that is given but
// empty still adds the dot.
std::string GetStreamingAssetsFile(std::string_view fileName, std::optional<std::string_view> extention) {
    const std::string path = AppendPathComponent(GetDataRoot(), fileName);
    return extention ? AppendPathExtention(path, *extention) : path;
}

std::string GetStreamingAssetsCSV(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, CSVExtention);
}

std::string GetStreamingAssetsPNG(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, PNGExtention);
}

std::string GetStreamingAssetsCAF(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, CAFExtention);
}

}  // namespace Gonflo::PathUtils
