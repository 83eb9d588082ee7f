/*
 * Builds the paths of the app's folders and of files in them. The folder functions for documents
 * and temporary files call their file versions with an empty name, so that Join gives both the
 * same form.
 */
#include "framework/assets/path_util.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "framework/assets/path_utils.h"

using namespace Engine;

namespace Gonflo::PathUtil {
namespace {

// An empty file name gives the folder itself, with no slash added. Backslashes are replaced in the
// joined text, folder and name alike: "C:\data" and "a\b.png" give "C:/data/a/b.png".
std::string Join(std::string_view folder, std::string_view fileName) {
    std::string path = fileName.empty() ? std::string(folder) : PathUtils::AppendPathComponent(folder, fileName);
    std::ranges::replace(path, '\\', '/');
    return path;
}

}  // namespace

std::string GetDocumentFolderPath() {
    return GetDocumentFilePath({});
}

std::string GetDocumentFilePath(std::string_view fileName) {
    return Join(DataFolder::Path(), fileName);
}

std::string GetTemporaryCacheFolderPath() {
    return GetTemporaryCacheFilePath({});
}

std::string GetTemporaryCacheFilePath(std::string_view fileName) {
    return Join(Use<Files::TemporaryFolder>().Path(), fileName);
}

std::string GetStreamingAssetsPath() {
    // This is passed on as it comes; only the file version below goes through Join.
    return Resources::Folder();
}

std::string GetStreamingAssetsFilePath(std::string_view fileName) {
    return Join(GetStreamingAssetsPath(), fileName);
}

std::string GetApplicationPath() {
    return GetTemporaryCacheFolderPath();
}

std::string GetApplicationFilePath(std::string_view fileName) {
    return GetTemporaryCacheFilePath(fileName);
}

}  // namespace Gonflo::PathUtil
