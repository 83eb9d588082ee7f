/*
 * Checks the framework's small helpers one at a time: scene singletons, views, shared values,
 * logging, random draws, index and rounding functions, canvas fades, transforms and translation.
 * Components are built on fresh objects, frames are run where something takes time, and the log is
 * read where a helper only warns. Log level, language and the shared random source are reached
 * through statics, so a test first sets the value it relies on.
 */
#include <numeric>

#include "engine/platform/device.h"
#include "engine/ui/canvas/canvas_group.h"
#include "framework/localization/localization.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/ui/view.h"
#include "framework/utility/game_log.h"
#include "framework/utility/global_values.h"
#include "framework/utility/random/list_extensions.h"
#include "framework/utility/random/qz_random.h"
#include "framework/utility/scene/s_util.h"
#include "framework/utility/scene/transform_utils.h"
#include "framework_test.h"

using namespace Engine;
using namespace Framework;
using namespace Gonflo;
using namespace testing;
using Testing::IsNear;

namespace {

class UtilityTest : public Testing::FrameworkTest {};

TEST_F(UtilityTest, ASceneSingletonIsFoundAmongTheActiveAndKeptWhileItLives) {
    struct Missions : SingletonMB<Missions> {};
    Missions::SetActive(true);
    Missions& first = Object::Create("First").Add<Missions>();
    first.object.SetActive(false);
    // The only instance sits on an inactive object and is not found.
    EXPECT_FALSE(Missions::Instance());

    first.object.SetActive(true);
    const Missions& second = Object::Create("Second").Add<Missions>();
    Missions::SetActive(false);
    // Two active instances exist: the first is returned, with a warning. It stays the answer until
    // it is destroyed, and only then does the second take its place.
    EXPECT_EQ(Missions::Instance().Get(), &first);
    EXPECT_THAT(TakeLog(Log::Level::Warning),
                ElementsAre("There is more than one manager of this type in this scene : Missions"));
    first.object.Destroy();
    RunFrames();
    EXPECT_EQ(Missions::Instance().Get(), &second);
}

TEST_F(UtilityTest, AViewTakesTouchesOnlyOnceFullyShown) {
    struct Help : View<Help> {};
    Help& help = Object::Create("Help").Add<Help>();
    help.Show();
    RunSeconds(0.15f);
    // Half the opacity after 0.15 seconds means a fade of about 0.3. Touches are still off here
    // and on by 0.35.
    EXPECT_NEAR(help.group->alpha, 0.5f, 0.06f);
    EXPECT_FALSE(help.group->blocksRaycasts);
    RunSeconds(0.2f);
    EXPECT_TRUE(help.group->blocksRaycasts);
}

// The chain is a to b to c. Setting a reaches b, but b does not pass it on to c, although b has
// its own list switched on.
TEST_F(UtilityTest, ASwitchDrivesOnlyThoseItListsItself) {
    GlobalBool a, b, c;
    a.useList = b.useList = true;
    a.list = {&b};
    b.list = {&c};
    a.Set(true);
    EXPECT_TRUE(b.Get() && !c.Get());
}

// The constructor works and merely warns, while FromString refuses by throwing.
TEST_F(UtilityTest, ASharedTextIsNotMeantToBeMadeInCode) {
    const GlobalString made("hello");
    EXPECT_EQ(static_cast<const std::string&>(made), "hello");
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(StartsWith("tu n es pas cens")));
    EXPECT_THROW(GlobalString::FromString("hello"), std::logic_error);
}

TEST_F(UtilityTest, TheLogLevelHoldsBackWhatIsBelowIt) {
    GameLog::SetLogLevel(GameLogLevel::Error);
    GameLog::LogWarning("Data", "quiet");
    GameLog::LogError("Data", 1.5f);
    GameLog::LogError("Data", nullptr);
    GameLog::SetLogLevel(GameLogLevel::Disabled);
    GameLog::LogException(std::runtime_error("quiet"));
    // The warning fell below the Error level, and Disabled held back even the exception. The two
    // errors in between came through with their tag in brackets, a null pointer written as Null.
    EXPECT_THAT(TakeLog(Log::Level::Warning), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("[Data] 1.5", "[Data] Null"));
}

TEST_F(UtilityTest, ABagDealsEveryNumberOnceAndThenRepeats) {
    // There are 101 numbers because 0 and 100 both belong to the range. Until it is filled below,
    // the last vector serves only as the length of a round.
    std::vector<int> rounds[2], all(101);
    for (std::vector<int>& round : rounds)
        while (round.size() < all.size()) {
            round.push_back(QZRandom::GetRandom100("coins"));
            // Draws from another key in between, which must not use up or reorder the numbers of
            // the first.
            QZRandom::GetRandom100("texts");
        }
    std::iota(all.begin(), all.end(), 0);
    EXPECT_THAT(rounds[0], WhenSorted(all));
    EXPECT_NE(rounds[0], all);
    // The second round deals the same order again; the bag is not shuffled anew when it runs out.
    EXPECT_EQ(rounds[0], rounds[1]);
}

TEST_F(UtilityTest, TheRandomSourcesLeaveASeededSequenceAlone) {
    namespace Lists = Talvik::Utility::Extensions::ListExtensions;
    std::vector<int> list{1, 2, 3};
    Engine::Random::Shared().Seed(7);
    QZRandom::RandomValue();
    QZRandom::Shuffle(list);
    Lists::Shuffle(list);
    // A fresh generator with seed 7 gives the value the shared one must give next. Had any call
    // above drawn from the shared one, the two would differ.
    EXPECT_EQ(Engine::Random::Shared().NextBits(), Engine::Random(7).NextBits());

    // Whatever the order of removal, 1, 2 and 3 add up to 6. The list is then empty, which is why
    // the next pick throws.
    EXPECT_EQ(Lists::RemoveRandom(list) + Lists::RemoveRandom(list) + Lists::RemoveRandom(list), 6);
    EXPECT_THROW(Lists::RandomItem(list), std::out_of_range);
}

TEST_F(UtilityTest, NumbersRoundInSinglePrecisionAndIndicesWrap) {
    EXPECT_TRUE(SUtil::IsEqual(1, 1, 0));
    EXPECT_FALSE(SUtil::IsEqual(1, 1.05f, 0.05f));
    // In single precision 1.005f * 100 is exactly 100.5 and 1.015f * 100 is 101.5. Rounding halves
    // to the even number gives 100 and 102, which are the expected 0 and 2 above a hundred.
    EXPECT_EQ(SUtil::GetScoreToDisplay(1.005f), 0);
    EXPECT_EQ(SUtil::GetScoreToDisplay(1.015f), 2);
    EXPECT_EQ(SUtil::GetLayerMask(1, 3), 0b111u << 16);

    const std::vector list{10, 11, 12};
    // Get wraps, so 7 % 3 = 1 picks 11. GetCapped stops at the last index and picks 12, but it
    // does not cap below zero.
    EXPECT_EQ(SUtil::Get(list, 7), 11);
    EXPECT_EQ(SUtil::GetCapped(list, 7), 12);
    EXPECT_THROW(SUtil::GetCapped(list, -1), std::out_of_range);
}

TEST_F(UtilityTest, AGroupIsEnabledOnlyAfterItsFadeAndItsCallback) {
    auto& group = Object::Create("Panel").Add<CanvasGroup>();
    SUtil::DisableCG(&group);
    // The callback notes whether the object was already active when it ran. A single "first"
    // proves that it ran once, and before the object was switched on.
    SUtil::EnableCGWithAnim(
        &group, 0.2f, [&] { notes.push_back(group.object.ActiveSelf() ? "late" : "first"); }, 0.5f);
    RunSeconds(0.25f);
    EXPECT_THAT(notes, ElementsAre("first"));
    EXPECT_TRUE(group.object.ActiveSelf() && group.blocksRaycasts);
    EXPECT_EQ(group.alpha, 1);
}

TEST_F(UtilityTest, ChildrenStayPutWhileTheirParentIsPlaced) {
    Object& parent = Object::Create("Parent");
    Transform& child = parent.AddChild("Child").transform;
    child.SetPosition({1, 2, 3});
    TransformUtils::SetTRSUpdateChilds(parent.transform, {5, 0, 0}, Euler(0, 0, 90), Vec3(2));
    // One point checks position, rotation and scale together: (1, 2, 3) plus (1, 1, 1) is (2, 3,
    // 4) only if all three are unchanged. A child that had followed its parent would give (-1, 4,
    // 8).
    EXPECT_THAT(child.TransformPoint({1, 1, 1}), IsNear(Vec3(2, 3, 4), 1e-4f));
}

TEST_F(UtilityTest, TermsFallBackToEnglishAndThenToThemselves) {
    Localization::Instance().SetLanguage("Afrikaans", "af");
    EXPECT_EQ(QZLocalizationManager::Translate("UNLOCK_CHEST_REWARDS_X"), "Rewards x{0}");
    EXPECT_EQ(QZLocalizationManager::Translate("No such term"), "No such term");

    // Falling back to English texts does not make English the chosen language.
    EXPECT_FALSE(QZLocalizationManager::IsEnglishLangage());
    Use<Device>().language = "ko";
    // For the same device language the flag decides between French and Chinese, and the second
    // call must also undo the choice of the first.
    QZLocalizationManager::CheckIfEnglishOrChineseOrJapanese(false);
    EXPECT_TRUE(QZLocalizationManager::IsFrench());
    QZLocalizationManager::CheckIfEnglishOrChineseOrJapanese(true);
    EXPECT_TRUE(QZLocalizationManager::IsChinese() && !QZLocalizationManager::IsFrench());
}

}  // namespace
