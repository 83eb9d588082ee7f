/*
 * Plays at random for a set time, once from a new save and once from an advanced one for each
 * cohort. Every round fidgets, finds the way onward, perhaps plays a level, and perhaps launches
 * the game again at another hour.
 */
#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/storage/resources.h"
#include "play/play_test.h"

namespace Testing {
namespace {

constexpr const char* NewSave = "{}";
constexpr const char* AdvancedSave = R"({"GlobalPlayerPrefsInt_CurrentLevel": 72, "Zendral.Currency.Current": 20000,
                                         "DailyRewardFreeTutorialDone": 1})";
constexpr int SurvivalMode = 1;
/// Minutes, a night, a week, and a clock set back.
constexpr int Skips[] = {300, 9 * 3600, 25 * 3600, 7 * 24 * 3600, -2 * 3600, -3 * 24 * 3600};

/// scripts/soak.sh asks for more than the short run.
int Setting(const char* variable, int usual) {
    // A value that is no number becomes 0; for the seconds that means a launch and one way onward,
    // with no rounds.
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : usual;
}

std::vector<std::string> Cohorts() {
    std::vector<std::string> names;
    for (const std::string& file : Engine::Resources::List("cohorts"))
        if (const std::filesystem::path path = file; path.extension() == ".json") names.push_back(path.stem());
    return names;
}

/// A restless player, who taps anything, leaves the app, changes the clock and must always find the way to a level.
class Soak : public PlayTest, public testing::WithParamInterface<std::string> {
protected:
    void Run(const char* save) {
        const int seed = Setting("GONFLO_SOAK_SEED", 1);
        // Cohort and save are mixed into the seed, so the tests take different paths while each
        // can be repeated from its seed.
        random.seed(seed + std::hash<std::string>()(GetParam() + save));
        Options options{.cohort = GetParam(), .prefs = save, .seed = seed};
        Launch(options);
        // Later launches must not lay the advanced save over the progress made since.
        options.prefs = NewSave;

        for (float left = float(Setting("GONFLO_SOAK_SECONDS", 40)); left > 0;) {
            const float start = Seconds();
            Fidget();
            GoOnward();
            if (OneIn(2)) PlayOn();
            // Taken before any new launch, so that both readings come from the same run of the
            // game.
            left -= Seconds() - start;
            if (!OneIn(3)) continue;
            if (OneIn(2)) Kill();
            // Ten seconds before the hour, so that play crosses it, and at 23 crosses midnight.
            // Days run from 12 to 23 in no order, so the clock may also go back.
            options.clock = fmt::format("2027-01-{}T{:02}:59:50Z", 12 + random() % 12, random() % 24);
            Launch(options);
        }
        GoOnward();
    }

private:
    void Fidget() {
        for (int burst = 0; burst < 3; ++burst) {
            const Json report = Do("crawl 7");
            EXPECT_EQ(report["exception"], Json());
            if (OneIn(4)) Do("back");
            if (!OneIn(3)) continue;
            Do("pause");
            Do(fmt::format("skip {}", Skips[random() % std::size(Skips)]));
            Do("resume");
        }
    }
    void PlayOn() {
        // The older survival mode has no end.
        if (State()["level"]["mode"] == SurvivalMode) return void(Do("playfor 45"));
        EXPECT_NE(Play(), "stuck") << State().Dump();
    }
    bool OneIn(unsigned count) { return random() % count == 0; }
    float Seconds() { return State()["seconds"].As<float>(); }

    std::mt19937 random;
};

TEST_P(Soak, FromANewSave) {
    Run(NewSave);
}

TEST_P(Soak, FromAnAdvancedSave) {
    Run(AdvancedSave);
}

// The cohort's name becomes part of the test's name, where gtest allows only letters, digits and
// underscores; files in cohorts must be named accordingly.
INSTANTIATE_TEST_SUITE_P(Cohorts, Soak, testing::ValuesIn(Cohorts()), [](const auto& cohort) { return cohort.param; });

}  // namespace
}  // namespace Testing
