/*
 * Pins down the order in which components wake, step and go, and how scenes, events, transforms
 * and the census behave around it. Probes write each step they receive to a journal owned by the
 * fixture, and a test runs frames and compares what was written. Much takes effect later than the
 * call that asks for it, such as destroying an object or loading a scene, so the checks before and
 * after RunFrames differ on purpose.
 */
#include "engine/core/component_census.h"
#include "engine/core/scenes.h"
#include "support/world_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

// Holds the journal by reference, so the journal must outlive the probe, including the steps noted
// while the probe is torn down.
class Probe : public Component {
public:
    Probe(Journal& journal, int order = 0) : journal(journal), order(order) {}
    int ExecutionOrder() const override { return order; }

private:
    void Note(const char* step) { journal.push_back(object.name + " " + step); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Journal& journal;
    int order;
};

// Throws in each update, to show what the frame does with an exception.
class Thrower : public Component {
    void Update() override { throw std::runtime_error("broken"); }
};

struct WithJournal {
    Journal journal;
    // Empties the journal as it returns it, so that the next check sees new steps alone.
    Journal Take() { return std::exchange(journal, {}); }
};

// The journal is in the first base so that it is built before the world and destroyed after it.
// Probes that go down with the world can then still write to it.
class LifecycleTest : public WithJournal, public Testing::WorldTest {};

TEST_F(LifecycleTest, StepsRunInExecutionOrderOnceTheTemplateIsBuilt) {
    Ref<Object> a = Instantiate("a", nullptr, [&](Object& root) -> Object& {
        root.Add<Probe>(journal);
        root.AddChild("b").Add<Probe>(journal, -1);
        Object& hidden = root.AddChild("hidden");
        hidden.SetActive(false);
        hidden.Add<Probe>(journal);
        // Nothing wakes while the build function is running. Afterwards b wakes before its parent
        // because its order is -1, and the inactive child does not wake at all.
        EXPECT_THAT(journal, IsEmpty());
        return root;
    });
    EXPECT_THAT(Take(), ElementsAre("b awake", "b enable", "a awake", "a enable"));

    a->Destroy();
    // Destroying twice counts once. The object lives on to the end of the frame, so it still
    // starts and updates before it is disabled and destroyed.
    a->Destroy();
    EXPECT_TRUE(a);
    RunFrames();
    // Disabling follows the execution order, b before a, but destruction goes from the parent to
    // the child.
    EXPECT_THAT(Take(), ElementsAre("b start", "a start", "b fixed", "a fixed", "b update", "a update", "b late",
                                    "a late", "b disable", "a disable", "a destroy", "b destroy"));
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Destroy(), DeadReference);
    EXPECT_EQ(world.ObjectCount(), 0);
}

TEST_F(LifecycleTest, ReactivatingNeitherWakesNorStartsAgainNorDoublesSteps) {
    Object& object = Object::Create("a");
    object.Add<Probe>(journal);
    RunFrames();
    Take();
    object.SetActive(false);
    // Both switches happen between two frames and are still noted one by one. Awake and start do
    // not come again, and each step runs once.
    object.SetActive(true);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a disable", "a enable", "a fixed", "a update", "a late"));
}

TEST_F(LifecycleTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    Object::Create("bad").Add<Thrower>();
    Object::Create("a").Add<Probe>(journal);
    RunFrames();
    EXPECT_THAT(TakeLog(Log::Level::Exception), ElementsAre("broken"));
    EXPECT_THAT(journal, testing::Contains("a update"));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    Object::Create("a").Add<Probe>(journal);
    // 10 s at full scale make 600 steps, so a step is a sixtieth of a second of scaled time. Half
    // the scale gives 300, and zero none.
    for (auto [scale, steps] : {std::pair{1.f, 600}, {0.5f, 300}, {0.f, 0}}) {
        Time::SetScale(scale);
        RunSeconds(10);
        EXPECT_EQ(std::ranges::count(Take(), "a fixed"), steps);
    }
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPlacement) {
    Object& parent = Object::Create("parent");
    parent.transform.SetLocalPosition({1, 2, 3});
    parent.transform.SetLocalEuler({10, 20, 30});
    parent.transform.SetLocalScale(2);
    EXPECT_THAT(parent.transform.EulerAngles(), Testing::IsNear(Vec3(10, 20, 30), 1e-3f));

    Object& child = Object::Create("child");
    child.transform.SetLocalPosition({5, 0, 0});
    child.SetParent(&parent);
    EXPECT_THAT(child.transform.Position(), Testing::IsNear(Vec3(5, 0, 0), 1e-4f));
    EXPECT_THAT(child.transform.Right(), Testing::IsNear(Axis::Right, 1e-4f));
    // The child keeps its world size of 1 under a parent of scale 2, so its local scale becomes
    // 0.5.
    EXPECT_EQ(child.transform.LocalScale(), Vec3(0.5f));
    // The child sits at 5 with its axes along those of the world, so the point at 6 is one unit to
    // its right.
    EXPECT_THAT(MultiplyPoint(child.transform.WorldToLocal(), {6, 0, 0}), Testing::IsNear(Axis::Right, 1e-4f));

    const auto revision = child.transform.Revision();
    parent.transform.Translate({0, 1, 0});
    // The child itself was not touched: a move of its parent changes its revision too, so whoever
    // compares revisions notices.
    EXPECT_NE(child.transform.Revision(), revision);
    EXPECT_THAT(child.transform.Position(), Testing::IsNear(Vec3(5, 1, 0), 1e-4f));
}

TEST_F(LifecycleTest, ScenesLoadAtTheEndOfTheFrameAndHeldOnesWait) {
    Scenes& scenes = Use<Scenes>();
    for (int index : {0, 1, 2})
        scenes.Register(index, "",
                        [this, index](SceneBuilder& scene) { scene.Add(std::to_string(index)).Add<Probe>(journal); });
    scenes.loaded.Subscribe(*this, [this](int) { journal.push_back("loaded"); });
    scenes.Load(0);
    RunFrames();
    // The scene wakes but has no start yet, as it is built once the steps of the frame are over.
    // The event comes after its objects are awake.
    EXPECT_THAT(Take(), ElementsAre("0 awake", "0 enable", "loaded"));

    const Ref<Object> kept = Object::Create("kept"), lost = Object::Create("lost");
    kept->MakePersistent();
    scenes.LoadHeld(1);
    scenes.LoadHeld(2);
    // Scene 2 is free to load but waits behind scene 1, which was asked for first and is still
    // held. Once 1 is released they load in turn, one per frame.
    scenes.Release(2);
    RunFrames(3);
    EXPECT_EQ(scenes.ActiveIndex(), 0);
    scenes.Release(1);
    for (int expected : {1, 2}) {
        RunFrames();
        EXPECT_EQ(scenes.ActiveIndex(), expected);
    }
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);

    scenes.LoadHeld(1);
    scenes.Load(0);
    // Scene 0 was asked for last, so it is the active one in the end, although 1 is released after
    // that request.
    scenes.Release(1);
    RunFrames(3);
    EXPECT_EQ(scenes.ActiveIndex(), 0);
}

TEST_F(LifecycleTest, SubscriptionsEndWithTheirOwnerAndMayChangeDuringARaise) {
    Event<> event;
    Object &first = Object::Create("first"), &second = Object::Create("second");
    event.Subscribe(first, [&] {
        // Changes the list of subscribers while it is being walked: second is dropped before its
        // turn, and the new one is not called until the next raise.
        journal.push_back("first");
        event.Unsubscribe(second);
        event.Subscribe(*this, [&] { journal.push_back("late"); });
    });
    event.Subscribe(second, [&] { journal.push_back("second"); });
    event.Raise();
    // The subscription goes with its owner once the frame has run, so the second raise reaches the
    // new subscriber alone.
    first.Destroy();
    RunFrames();
    event.Raise();
    EXPECT_THAT(journal, ElementsAre("first", "late"));
}

TEST_F(LifecycleTest, TheCensusCountsEachComponentThatWokeByItsOwnType) {
    const auto count = [](std::type_index type) {
        const auto& counts = Use<ComponentCensus>().Counts();
        const auto found = counts.find(type);
        return found == counts.end() ? 0 : found->second;
    };
    // Counts are compared with this starting value, so probes counted earlier do not matter.
    const int probesBefore = count(typeid(Probe));
    Object::Create("Awake").Add<Probe>(journal);
    // One that sleeps until it is gone, and a build that is only looked at and thrown away, play no part.
    Object& sleeping = Object::Create("Sleeping");
    sleeping.SetActive(false);
    sleeping.Add<Probe>(journal);
    sleeping.Add<Thrower>();
    sleeping.Destroy();
    {
        const Construction checked("Checked", nullptr);
        checked.Root().AddChild("Part").Add<Probe>(journal);
    }
    // One that wakes late is counted when it does.
    Object& late = Object::Create("Late");
    late.SetActive(false);
    late.Add<Probe>(journal);
    RunFrames(1);
    EXPECT_EQ(count(typeid(Probe)) - probesBefore, 1);
    late.SetActive(true);
    late.SetActive(false);
    // Waking happens once, so the second activation adds nothing: one probe from the start and
    // this one make 2.
    late.SetActive(true);

    EXPECT_EQ(count(typeid(Probe)) - probesBefore, 2);
    EXPECT_EQ(count(typeid(Thrower)), 0);
    EXPECT_EQ(count(typeid(Component)), 0) << "a component is counted as what it is, not as its base";
}

}  // namespace
