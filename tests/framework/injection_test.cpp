/*
 * Checks how objects are bound, found and handed to components. A container is tried alone first;
 * then whole scenes are loaded, where bindings from project, installers and scene objects are
 * gathered, components are injected, and initialisation follows. The small types record what they
 * saw: the board notes whether it was injected before its initialisation, and the player whether
 * it had a board when it woke. Loading another scene ends the scene's bindings but leaves the
 * project's in place.
 */
#include "framework/injection/auto_injector.h"
#include "framework/injection/binding.h"
#include "framework_test.h"

using namespace Engine;
using namespace Framework;
using namespace testing;

namespace {

struct IPump {
    virtual ~IPump() = default;
    int pressure = 3;
};
struct IValve {
    virtual ~IValve() = default;
    int width = 7;
};
struct Machine {
    virtual ~Machine() = default;
};
// Lookup goes by the listed interfaces and the type itself. `Machine` is a base but is not listed,
// so asking for it must fail.
struct Compressor : Machine, IPump, IValve {
    using Interfaces = TypeList<IPump, IValve>;
};

struct Board : Component, Injectable, IInitializable, IDisposable {
    explicit Board(std::vector<std::string>& notes) : notes(notes) {}
    void Inject(Injector& in) override { in(pump); }
    void Init() override { notes.push_back(pump ? "init" : "init too early"); }
    void Dispose() override { notes.push_back("dispose"); }

    // Refers to the fixture's list, which outlives the scene, so that disposal can still write to
    // it.
    std::vector<std::string>& notes;
    IPump* pump = nullptr;
};

struct Player : Component, Injectable {
    void Inject(Injector& in) override { in(board, valve); }
    // Waking is the moment that counts: a board injected later would leave this false although
    // `board` is set in the end.
    void Awake() override { hadBoardAtWake = board; }

    Engine::Ref<Board> board;
    IValve* valve = nullptr;
    bool hadBoardAtWake = false;
};

class InjectionTest : public Testing::FrameworkTest {};

TEST_F(InjectionTest, FindsAnObjectByItsTypeAndInterfacesButNotByItsBase) {
    DiContainer container;
    Compressor& named = container.CreateFromNew<Compressor>("a");
    Compressor& first = container.CreateFromNew<Compressor>();
    Compressor& second = container.CreateFromNew<Compressor>();

    EXPECT_EQ(&container.Get<Compressor>(), &first);
    EXPECT_EQ(container.Get<IValve>().width, 7);
    EXPECT_EQ(&container.Get<IPump>("a"), &named);
    // Bindings with an id are included here, after those without one and not in order of creation.
    EXPECT_THAT(container.GetAll<IValve>(), ElementsAre(&first, &second, &named));
    EXPECT_THAT([&] { container.Get<Machine>(); },
                ThrowsMessage<MissingBindingException>("[Injection] Machine not found in DiContainer"));
    EXPECT_THAT([&] { container.Get<IPump>("b"); },
                ThrowsMessage<MissingBindingException>("[Injection] IPump with id:b not found in DiContainer"));
    // The id "a" is already taken for this type, and a second holder is refused, not swapped in.
    EXPECT_THROW(container.RegisterInstance(second, "a"), std::invalid_argument);

    container.UnregisterInstance(named, "a");
    container.UnregisterInstance(first, "");
    EXPECT_THAT(container.GetAll<IPump>(), ElementsAre(&second));
}

TEST_F(InjectionTest, ASceneIsInjectedBeforeItWakesItsBindingsEndWithItAndALaterCopyNeedsAnInjector) {
    ProjectContext::Instance().projectInstallerTemplate = [](Object& root) {
        root.Add<Testing::TestInstaller>([](Installer& project) { project.FromNew<Compressor>(); });
    };
    Engine::Ref<Player> player, sleeper;
    Engine::Ref<Board> spare;
    Engine::Ref<Installer> installer;
    LoadScene([&](SceneBuilder& scene) {
        player = scene.Add("Player").Add<Player>();
        sleeper = player->object.AddChild("Sleeper").Add<Player>();
        // The sleeper never wakes, yet it must be injected like the rest, so that it is ready
        // whenever it is switched on.
        sleeper->object.SetActive(false);
        Object& board = scene.Add("Board");
        board.Add<Binding>().Bind(board.Add<Board>(notes));
        spare = scene.Add("Spare").AddChild("Deep").Add<Board>(notes);
        spare->object.Parent()->Add<Binding>("spare").Bind(*spare);
        installer = scene.Add("Installer").Add<Testing::TestInstaller>();
    });
    EXPECT_TRUE(player->hadBoardAtWake);
    EXPECT_TRUE(sleeper->board);
    EXPECT_NE(player->board.Get(), spare.Get()) << "an id keeps a binding from whoever asks by type alone";
    EXPECT_EQ(&installer->GetBinding<Board>("spare"), spare.Get());
    // Both boards are initialised once each, and after injection, or a note would read "init too
    // early".
    EXPECT_THAT(TakeNotes(), ElementsAre("init", "init"));

    // The scene was set up before these copies were made: only the one that carries an injector is served, and
    // before any of it wakes, asleep parts too.
    EXPECT_FALSE(
        Instantiate("Bare", nullptr, [](Object& root) -> Player& { return root.Add<Player>(); }).hadBoardAtWake);
    Player* asleep = nullptr;
    EXPECT_TRUE(Instantiate("Carried", nullptr, [&](Object& root) -> Player& {
                    asleep = &root.AddChild("Asleep").Add<Player>();
                    asleep->object.SetActive(false);
                    Player& awake = root.Add<Player>();
                    // The injector is added last and still has to serve the player above it before
                    // anything in the copy wakes.
                    root.Add<AutoInjector>();
                    return awake;
                }).hadBoardAtWake);
    EXPECT_TRUE(asleep->board && asleep->valve);

    LoadScene();
    EXPECT_THAT(TakeNotes(), ElementsAre("dispose", "dispose"));
    EXPECT_FALSE(ProjectContext::Instance().GetDiContainer().Find<Board>());
    EXPECT_FALSE(ProjectContext::Instance().GetDiContainer().Find<Board>("spare"));
    // The compressor was bound by the project installer, so it is still found after the scene's
    // bindings have ended.
    EXPECT_EQ(Resolve<IPump>().pressure, 3);
}

TEST_F(InjectionTest, AMissingBindingEndsTheSetUpButNotTheScene) {
    Install([](Installer& project) { project.FromNew<Compressor>(); });
    Engine::Ref<Player> player;
    LoadScene([&](SceneBuilder& scene) {
        scene.Add("Installer").Add<Testing::TestInstaller>();
        scene.Add("Unbound").Add<Board>(notes);
        // The player asks for its board first. No board is bound, so its injection breaks off
        // there and `valve` stays null although the project provides one.
        player = scene.Add("Player").Add<Player>();
    });
    EXPECT_THAT(TakeErrors(), ElementsAre("[Injection] Injection error in Player"));
    EXPECT_THAT(TakeLog(Log::Level::Exception), ElementsAre("[Injection] Board not found in DiContainer"));
    EXPECT_FALSE(player->valve);
    EXPECT_TRUE(player->IsActiveAndEnabled());
    // The set-up stopped before initialisation, so the unbound board has written nothing.
    EXPECT_THAT(notes, IsEmpty());
}

}  // namespace
