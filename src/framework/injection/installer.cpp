/*
 * Fills the shared container with services and injects them into a scene. Awake runs its steps in
 * a fixed order: the project installer, the subclass's Setup, the walk over the scene, then the
 * queue that the last two have filled. A binding goes to three places: the container for lookup,
 * the queue for injection, and registryList, which OnDestroy walks to undo the registrations.
 */
#include "framework/injection/installer.h"

#include <set>

#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "framework/injection/binding.h"
#include "framework/utility/game_log.h"
#include "framework/utility/type_name.h"

namespace Talvik::InjectionFramework {

using namespace Engine;
using Framework::FullName;
using Framework::GameLog;
using Framework::ShortName;

void Installer::Awake() {
    const std::string className = ShortName(typeid(*this));
    object.name = "#" + className + "#";
    // When the project installer itself wakes, the context has already set its flag, so this
    // returns at once and does not recurse.
    ProjectContext::Instance().TryInit();
    Setup();
    SetupSceneObjects();
    GameLog::Log(InjectionLogTag, className + " setup complete in " + Use<Scenes>().ActiveName());
    InjectQueue();
    GameLog::Log(InjectionLogTag, className + " injections complete");
    PostSetup();
}

void Installer::Start() {
    object.SetAsFirstSibling();
}

void Installer::OnDestroy() {
    // PreDestroy still finds the services registered. After it, each one is unregistered before
    // its Dispose runs.
    PreDestroy();
    for (const ContainerRegistry& registry : registryList) {
        container.UnregisterInstance(registry);
        if (registry.disposable && registry.IsAlive()) registry.disposable->Dispose();
    }
    GameLog::Log(InjectionLogTag, ShortName(typeid(*this)) + " disposed");
}

void Installer::Bind(ContainerRegistry registry) {
    container.RegisterInstance(registry);
    injectionQueue.push_back({registry.injectable, registry.initializable});
    registryList.push_back(std::move(registry));
}

void Installer::SetupSceneObjects() {
    if (object.IsPersistent()) return;
    for (const Object* root : World::Current().Roots()) {
        if (root->IsPersistent() || root->Get<Installer>()) continue;
        for (const Binding* binding : root->GetAllInChildren<Binding>(Search::IncludeInactive)) {
            for (ContainerRegistry registry : binding->components) {
                registry.id = binding->id;
                Bind(std::move(registry));
            }
        }
        root->ForEachComponent(Search::IncludeInactive, [this](Component* component) {
            injectionQueue.push_back({dynamic_cast<Injectable*>(component), dynamic_cast<IInitializable*>(component)});
        });
    }
}

void Installer::InjectQueue() {
    // Emptied before the loops, so that a Bind made from Inject or Init does not append to the
    // list being walked.
    const std::vector<Queued> queue = std::exchange(injectionQueue, {});
    for (const Queued& queued : queue)
        if (queued.injectable) container.Inject(*queued.injectable);

    // A scene component that a Binding names is queued twice, by Bind and by the walk. It is
    // injected both times, but the set lets Init run once.
    std::set<IInitializable*> initialized;
    for (const Queued& queued : queue)
        if (queued.initializable && initialized.insert(queued.initializable).second) queued.initializable->Init();
}

void Installer::PrintRegisteredTypes() const {
    std::string lines;
    for (const ContainerRegistry& registry : registryList) lines += FullName(registry.Type()) + "\n";
    GameLog::Log(lines);
}

void Installer::PrintContainer() const {
    std::string lines;
    for (const std::type_index type : container.GetAllInstances()) lines += FullName(type) + "\n";
    GameLog::Log(lines);
}

}  // namespace Talvik::InjectionFramework
