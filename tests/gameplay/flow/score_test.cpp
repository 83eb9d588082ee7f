/*
 * Checks two small pieces of score code in a bare world: the stored level number, which filters
 * repeats and bad values, and the floating score text, which animates by itself and goes back to
 * its pool.
 */
#include "engine/storage/prefs.h"
#include "engine/text/world_text.h"
#include "framework/pooling/pooled_template.h"
#include "gameplay/flow/score/current_level.h"
#include "gameplay/flow/score/text_score_in_game.h"
#include "support/world_test.h"

using namespace Engine;
using namespace Gonflo;

namespace {

using ScoreTest = Testing::WorldTest;

TEST_F(ScoreTest, TheLevelAnnouncesOnlyChangesAndNeverReadsBelowOne) {
    std::vector<int> announced;
    CurrentLevel::Instance().onChangeCurrentLevel.action.AddListener(this,
                                                                     [&](int level) { announced.push_back(level); });
    EXPECT_EQ(CurrentLevel::Get(), 1);
    // The 1 equals the present level and the second 5 repeats the first, so neither is announced.
    // The 0 is announced as given, yet it is read and stored as 1.
    for (int level : {1, 5, 5, 0}) CurrentLevel::Set(level);
    EXPECT_THAT(announced, testing::ElementsAre(5, 0));
    EXPECT_EQ(CurrentLevel::Get(), 1);
    EXPECT_EQ(Prefs::GetInt("GlobalPlayerPrefsInt_CurrentLevel"), 1);
}

TEST_F(ScoreTest, AFloatingTextRisesFadesAndReturnsToItsPool) {
    const PooledTemplate<ITextScoreInGame> texts{"Score", ITextScoreInGame::BuildInWorld};
    ITextScoreInGame& text = texts.GetPooledInstance().INIT("+5", {2, 3, 0});
    // The text starts below the point it was given and rises towards it, so its height is checked
    // loosely here and closely after a second.
    EXPECT_THAT(text.transform.Position2D(), Testing::IsNear(Vec2(2, 1.8f), 0.151f));
    RunSeconds(1);
    EXPECT_NEAR(text.transform.Position().y, 2.9f, 1e-4f);
    EXPECT_EQ(text.object.Require<WorldText>().alpha, 0.7f);
    RunSeconds(0.6f);
    EXPECT_FALSE(text.object.ActiveSelf());
    // Addresses are compared: the pool must hand out the same object again, not an equal new one.
    EXPECT_EQ(&texts.GetPooledInstance(), &text);
}

}  // namespace
