#include "app/launch.h"

#include "engine/platform/window.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"

using namespace Engine;

namespace Gonflo {
namespace {

void OpenSavedGame(const LaunchOptions& options) {
    DataFolder::Open(options.dataFolder.empty() ? Platform::UserDataFolder("Gonflo") : options.dataFolder);
    Prefs::Open();
    Prefs::SetAll(options.presetPrefs);
    Prefs::Flush();
}

}  // namespace

void Launch(const LaunchOptions& options) {
    OpenSavedGame(options);
}

}  // namespace Gonflo
