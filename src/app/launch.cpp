/*
 * Starts the game up to the request for its boot scene. `Launch` opens the saved data and picks
 * the configuration, and `Assemble` then installs the publisher, the project installer, the
 * templates and the scenes. Benchmarks call `Assemble` directly and so skip the saved data.
 */
#include "app/launch.h"

#include "app/lists/lists.h"
#include "app/scenes/scenes.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "engine/ui/pointer/pointer_router.h"
#include "framework/assets/guid_mapper.h"
#include "framework/injection/installer.h"
#include "framework/ui/ui_frame.h"
#include "publisher/local/local_publisher.h"
#include "startup/config/constants.h"
#include "theme/reach.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* ShippedConfiguration = "cohorts/default.json";

class ProjectInstaller : public Framework::Installer {
    void Setup() override {
        BindServices(*this);
        BindObject(ListScreens().BuildUIFrame()).Initialize();
    }
};

// The folder is opened before the preferences, and the presets go in last, on top of what was
// saved.
void OpenSavedGame(const LaunchOptions& options) {
    DataFolder::Open(options.dataFolder.empty() ? Platform::UserDataFolder("Gonflo") : options.dataFolder);
    Prefs::Open();
    Prefs::SetAll(options.presetPrefs);
    Prefs::Flush();
}

}  // namespace

LocalPublisher& Launch(const LaunchOptions& options) {
    OpenSavedGame(options);
    // A repeated key is only worth a warning; the start goes on.
    for (const std::string& key : options.repeatedConfigurationKeys)
        Log::Warning("Configuration: {} is given twice, and the last one counts", key);
    return Assemble(options.configuration ? *options.configuration : Resources::LoadJson(ShippedConfiguration));
}

LocalPublisher& Assemble(Json configuration) {
    LocalPublisher& publisher = LocalPublisher::Install(std::move(configuration));
    Use<PointerRouter>().smallestTouch = Theme::Reach::SmallestTouch;
    // This only stores a function. The installer is added when that function is called with a root
    // object.
    Framework::ProjectContext::Instance().projectInstallerTemplate = [](Object& root) { root.Add<ProjectInstaller>(); };
    RegisterTemplates();
    GUIDMapper::RuntimeInitialize();
    RegisterScenes();
    // Comes last, when the templates and the scenes are already registered.
    Use<Scenes>().Load(SceneIndex::Boot);
    return publisher;
}

}  // namespace Gonflo
