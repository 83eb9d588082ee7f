/*
 * Reads the survival table into typed pools, and picks from them by step. Load goes through
 * ReadRounds and ReadRewards, which refuse empty lists, so the code that later draws from a pool
 * need not check its size. RoundsOf and RewardsOf map a step to its pool, and RandomizeInfo turns
 * one entry of a round pool into fixed numbers.
 */
#include "progression/survival/survival_settings.h"

#include "engine/storage/resources.h"
#include "gameplay/enemies/pulsating_enemy.h"

using namespace Engine;

namespace Gonflo {
namespace {

// Steps 0 and 1 are easy, 2 and 3 medium, 4 and 5 hard, counted from zero.
constexpr int FirstMediumStep = 2;
constexpr int FirstHardStep = 4;

// Entries are later chosen by wrapping an index at the size of the pool, which has no meaning for
// a size of zero.
const Json& NonEmpty(const Json& list) {
    if (list.Items().empty()) list.Fail("needs at least one entry");
    return list;
}

SurvivalRoundInfoData::Range ReadRange(const Json& pair) {
    return {pair[0].As<int>(), pair[1].As<int>()};
}

// The lambda hands a PulsatingEnemy back as a plain Enemy, so that the three builders fit one
// type.
Template<Enemy> ReadEnemy(const Json& kind) {
    return kind.OneOf<Template<Enemy>>(
        {{"enemy", Enemy::Build}, {"mine", Enemy::BuildMine}, {"pulser", [](Object& root) -> Enemy& {
                                                                   return PulsatingEnemy::Build(root);
                                                               }}});
}

SurvivalSettings::RoundPool ReadRounds(const Json& list) {
    SurvivalSettings::RoundPool pool;
    for (const Json& entry : NonEmpty(list).Items()) {
        entry.AllowOnly({"enemies", "lock", "moves", "kinds"});
        // The kinds start out empty and are filled in by the loop below.
        pool.push_back({ReadRange(entry["enemies"]), ReadRange(entry["lock"]), ReadRange(entry["moves"]), {}});
        for (const Json& kind : NonEmpty(entry["kinds"]).Items()) pool.back().EnemyPrefabs.push_back(ReadEnemy(kind));
    }
    return pool;
}

SurvivalSettings::RewardPool ReadRewards(const Json& list) {
    return DailyRewardRewardInfo::ListFromJson(NonEmpty(list));
}

}  // namespace

SurvivalRoundInfo SurvivalRoundInfoData::RandomizeInfo(int roundIndex, int seed) const {
    Random random(seed);
    const auto draw = [&random](Range range) { return random.Range(range.min, range.max); };
    // Values in braces are evaluated from left to right, so enemies, rope and moves are drawn in
    // that order. Another order would give other rounds for the same seed. A range of 3 to 5
    // yields 3 or 4.
    return {roundIndex, draw(NbEnemyRange), draw(RopeValueRange), draw(NbMoveRange), EnemyPrefabs};
}

SurvivalSettings SurvivalSettings::Load() {
    const Json table = Resources::LoadJson("tables/survival.json");
    table.AllowOnly({"cooldown", "stepIcons", "rounds", "rewards"});
    // SurvivalStep looks an icon up by step index, so a short list would fail there, far from its
    // cause.
    if (table["stepIcons"].Items().size() != StepCount) table["stepIcons"].Fail("needs one icon for each step");
    const Json& rounds = table["rounds"];
    const Json& rewards = table["rewards"];
    return {.SurvivalCooldown = table["cooldown"].As<int>(),
            .StepIcons = table["stepIcons"].As<std::vector<std::string>>(),
            .easyRounds = ReadRounds(rounds["easy"]),
            .mediumRounds = ReadRounds(rounds["medium"]),
            .hardRounds = ReadRounds(rounds["hard"]),
            .smallRewards = ReadRewards(rewards["small"]),
            .mediumRewards = ReadRewards(rewards["medium"]),
            .bigRewards = ReadRewards(rewards["big"]),
            .victoryRewards = ReadRewards(rewards["victory"]),
            .fallbackRewards = ReadRewards(rewards["fallback"])};
}

const SurvivalSettings::RoundPool& SurvivalSettings::RoundsOf(int step) const {
    return step >= FirstHardStep ? hardRounds : step >= FirstMediumStep ? mediumRounds : easyRounds;
}

const SurvivalSettings::RewardPool& SurvivalSettings::RewardsOf(int step) const {
    // Must be tested first: step 5 is also a hard step and would otherwise get a big reward. That
    // leaves bigRewards for step 4 alone.
    if (step == StepCount - 1) return victoryRewards;
    return step >= FirstHardStep ? bigRewards : step >= FirstMediumStep ? mediumRewards : smallRewards;
}

}  // namespace Gonflo
