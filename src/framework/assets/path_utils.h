#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Operations on paths as texts. None looks at the disk.
namespace Gonflo::PathUtils {

inline constexpr std::string_view CSVExtention = "csv";
inline constexpr std::string_view PNGExtention = "png";
inline constexpr std::string_view CAFExtention = "caf";
inline constexpr std::string_view WWW_FILE_PREFIX = "file://";
inline constexpr std::string_view WWW_JAR_PREFIX = "jar:";
inline constexpr std::string_view RESOURCE_FOLDER = "Resources/";

/// What follows the first "Resources/", without its extension; empty when either is missing.
std::string GetResourcePath(std::string_view fullPath);
/// Both give the empty text when there is nothing to remove. The first and the last character are not searched.
std::string RemovePathExtention(std::string_view path);
std::string RemoveLastPathComponent(std::string_view path);
std::string AppendPathComponent(std::string_view path, std::string_view pathComponent);
std::string AppendPathExtention(std::string_view path, std::string_view pathExtention);
/// Both leave a path alone that has the prefix anywhere.
std::string AppendWWWFilePrefix(std::string_view path);
std::string AppendWWWJARPrefix(std::string_view path);
/// In double quotes. Nothing is escaped, so it does not make outside text safe for a shell.
std::string ShellString(std::string_view text);

/// The folder of the shipped content, and files in it.
std::string GetDataRoot();
std::string GetStreamingAssetsFile(std::string_view fileName, std::optional<std::string_view> extention = {});
std::string GetStreamingAssetsCSV(std::string_view fileName);
std::string GetStreamingAssetsPNG(std::string_view fileName);
std::string GetStreamingAssetsCAF(std::string_view fileName);

}  // namespace Gonflo::PathUtils
