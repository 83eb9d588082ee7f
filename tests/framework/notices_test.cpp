/*
 * Exercises two ways of notifying listeners: signals fetched by type from a hub, and events whose
 * listeners are tied to a host object or component. Listeners append to the shared notes list, so
 * a test proves who was called, and in which order, by comparing that list. TakeNotes also empties
 * it, which lets one test check several rounds.
 */
#include "framework/events/delegate_event.h"
#include "framework/events/event_types.h"
#include "framework/signals/signal_hub.h"
#include "framework/signals/tickable_manager.h"
#include "framework_test.h"

using namespace Engine;
using namespace Framework;
using namespace testing;

namespace {

struct Popped : ASignal<int> {};
struct Merged : ASignal<int> {};

class SignalTest : public Testing::FrameworkTest {
protected:
    SignalHub hub;
    Popped& popped = hub.Get<Popped>();
    Tracked a, b, c;
};

TEST_F(SignalTest, ADispatchCallsThoseAttachedWhenItBeganInTheirOrder) {
    // The listener of a edits the list while value 1 is being dispatched. b is removed but still
    // hears 1, and c is added but first hears 2.
    popped.AddListener(a, [&](int) {
        notes.push_back("a");
        popped.RemoveListener(a);
        popped.RemoveListener(b);
        popped.AddListener(c, Note("c"));
    });
    popped.AddListener(b, Note("b"));
    hub.Get<Merged>().AddListener(b, Note("another signal"));
    // One owner may attach once per signal. The line above shows that b can still listen to a
    // different signal at the same time.
    EXPECT_THROW(popped.AddListener(b, Note("b again")), SignalAlreadyAttachedException);

    hub.Get<Popped>().Dispatch(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("a", "b"));
    popped.Dispatch(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("c"));
}

TEST_F(SignalTest, TheHubForgetsListenersThatLeftOrDied) {
    popped.AddListener(a, Note("a"));
    popped.RemoveListener(a);
    EXPECT_EQ(hub.ListenerCount(), 0);

    // The temporary dies at the end of this statement, so its listener has no living owner when
    // Dispatch runs and must not be called.
    popped.AddListener(std::make_unique<Tracked>().get(), Note("dead"));
    popped.Dispatch(0);
    popped.AddListener(a, Note("a"));
    hub.Get<Merged>().AddListener(a, Note("a"));
    hub.RemoveAllListeners(a);
    popped.Dispatch(0);
    hub.Get<Merged>().Dispatch(0);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(hub.ListenerCount(), 0);
}

TEST_F(SignalTest, TicksComeOnceAFrameUntilStopped) {
    Install([](Installer& project) {
        project.FromNew<SignalHub>();
        project.FromNewComponent<TickableManager>();
    });
    // The late listener is attached first, so the expected order of tick before late can't come
    // from the order of attaching.
    Resolve<SignalHub>().Get<LateTickSignal>().AddListener(a, Note("late"));
    Resolve<SignalHub>().Get<TickSignal>().AddListener(a, Note("tick"));
    RunFrames();
    Resolve<TickableManager>().StopTicking();
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("tick", "late"));
}

class GameEventTest : public Testing::FrameworkTest {
protected:
    Object& Listen(
        std::string name, std::function<void(int)> also = [](int) {}) {
        Object& host = Object::Create(name);
        // The name and the extra action are captured by copy because the callback outlives this
        // call.
        event.Listen(host, *this, [=, this](int value) {
            notes.push_back(name + std::to_string(value));
            also(value);
        });
        return host;
    }

    QZGameEventInt event;
};

TEST_F(GameEventTest, TheLastRegisteredHearsFirstAndChangesCountAtOnce) {
    Object& a = Listen("a");
    Listen("b");
    // During raise 1, c switches a off before its turn and adds d. The newcomer misses that raise,
    // but as the newest it is first to hear raise 2.
    Listen("c", [&](int value) {
        a.SetActive(false);
        if (value == 1) Listen("d");
    });
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(TakeNotes(), ElementsAre("c1", "b1", "d2", "c2", "b2"));

    LoadScene();
    event.Raise(3);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(GameEventTest, ANestedOrFailedRaiseLeavesTheListSound) {
    Object& a = Listen("a");
    Listen("b");
    Listen("c", [&](int value) {
        if (value == 3) throw std::runtime_error("failed");
        if (value != 1) return;
        // With a switched off, the nested raise gives c2 and b2, and then the outer one resumes
        // with b1.
        a.SetActive(false);
        event.Raise(2);
    });
    event.Raise(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("c1", "c2", "b2", "b1"));

    // The note c3 is written before the throw, which ends the raise before b is reached. Switching
    // a on again registers it anew, so it is now the last and hears 4 first.
    EXPECT_THROW(event.Raise(3), std::runtime_error);
    a.SetActive(true);
    event.Raise(4);
    EXPECT_THAT(TakeNotes(), ElementsAre("c3", "a4", "c4", "b4"));
}

TEST_F(GameEventTest, ADelegateEventKeepsTheOrderOfItsEnabledListeners) {
    QZGameEventT<int> asset;
    Object& host = Object::Create("Host");
    for (const char* name : {"a", "b", "c"})
        host.Add<QZGameEventListenerT<int>>(asset).response.Subscribe(*this, Note(name));
    // Index 1 is the listener named b. The other two answer in the order they were added, the
    // reverse of the event above.
    host.Components()[1]->SetEnabled(false);
    asset.Raise(0);
    EXPECT_THAT(notes, ElementsAre("a", "c"));
}

}  // namespace
