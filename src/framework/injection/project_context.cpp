#include "framework/injection/project_context.h"

#include "engine/core/core.h"
#include "framework/utility/game_log.h"

namespace Talvik::InjectionFramework {

using namespace Engine;
using Framework::GameLog;

ProjectContext& ProjectContext::Instance() {
    return Use<ProjectContext>();
}

void ProjectContext::TryInit() {
    if (std::exchange(isInitialized, true)) return;
    if (!projectInstallerTemplate) {
        GameLog::Log(InjectionLogTag, fmt::format("{} not found in Resources", ProjectInstallerFilename));
        return;
    }
    Instantiate(std::string(ProjectInstallerFilename), nullptr, [this](Object& root) {
        // Persistent before it wakes, so that it leaves the loaded scene to that scene's own installer.
        root.MakePersistent();
        projectInstallerTemplate(root);
    });
}

}  // namespace Talvik::InjectionFramework
