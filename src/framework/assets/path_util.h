#pragma once

#include <string>
#include <string_view>

/// Where the app's folders lie on the disk.
namespace Gonflo::PathUtil {

/// For what is saved.
std::string GetDocumentFolderPath();
std::string GetDocumentFilePath(std::string_view fileName);
/// For what may be lost: it is emptied when the run ends.
std::string GetTemporaryCacheFolderPath();
std::string GetTemporaryCacheFilePath(std::string_view fileName);
/// The shipped content, which is read-only.
std::string GetStreamingAssetsPath();
std::string GetStreamingAssetsFilePath(std::string_view fileName);
/// The app's own folder may not be writable, so this is the temporary one.
std::string GetApplicationPath();
std::string GetApplicationFilePath(std::string_view fileName);

}  // namespace Gonflo::PathUtil
