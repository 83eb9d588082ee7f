/*
 * Feeds the game extreme remote numbers, spoilt preferences and spoilt files, and checks that it
 * still starts, plays and logs no exception. OverEveryFeature lays the changed records over a
 * configuration with many features on, so that the odd numbers reach code that would otherwise be
 * idle. PlayedSave supplies a real save for the tests that spoil one, and the level and coins in
 * it are the measure of what survived. Each round boots anew, and where files are deleted or
 * overwritten the game is quit first.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include "play/play_test.h"

namespace Testing {
namespace {

// A save that is past the first levels and has coins to spend, so that features with an unlock
// level, such as the 4 in EveryFeature, have their chance to show.
constexpr const char* Veteran = R"({"GlobalPlayerPrefsInt_CurrentLevel": 9, "Zendral.Currency.Current": 5000})";

constexpr const char* EveryFeature = R"({
    "ABTestList": {"MINIGAMES": true, "MINIGAMES_GRID": true, "NEW_SURVIVAL": true, "NEW_DAILY_REWARDS": true,
                   "NEW_SPINNING_WHEEL": true, "NEW_CHEST_POPUP": true, "EPISODE_RACE": true, "ADDITIONAL_RV": true,
                   "SIMPLIFIED_QUEST_SYSTEM": true, "CHEST_CHASE_UNLOCK_LEVEL": 4, "PRE_LEVEL_BOOSTER_FREQ": [3, 1]},
    "Energy": {"ActivatedOnAndroid": true}, "LifeEnergyConfig": {"isEnabled": true},
    "DailyRewardConfig": {"isEnabled": true}, "BattlePassRemoteConfig": {"isEnabled": true},
    "DioramaConfig": {"isEnabled": true}, "SkipItTest": {"isEnabled": true}, "ABTCoinsPrice": {"IsActive": true},
    "IncrementalTest": {"isEnabled": true, "usePriceFormula": true}, "QW_Missions": {"Active": true},
    "QW_BonusLevel": {"Active": true}, "QW_NoAdsReward": {"Enable": true}, "GameConfig": {"add_juiciness": true}})";

// Replaces single fields and keeps the rest of their record: {"ABTestList":
// {"CHEST_CHASE_UNLOCK_LEVEL": 0}} leaves MINIGAMES true. It goes only one level deep, so a list
// such as PRE_LEVEL_BOOSTER_FREQ is replaced whole, and every top-level value in `changes` has to
// be an object. A record that EveryFeature lacks starts out empty.
std::string OverEveryFeature(const std::string& changes) {
    Json config = Json::Parse(EveryFeature);
    const Json records = Json::Parse(changes);
    for (const auto& [name, fields] : records.Members()) {
        Json record = config.Has(name) ? config[name] : Json::Object();
        for (const auto& [field, value] : fields.Members()) record.Set(field, value);
        config.Set(name, record);
    }
    return config.Dump();
}

class OddValues : public PlayTest {
protected:
    /// With no regard to what comes of it, since a balloon may be of any size or worth.
    void InflateSome(int count = 4) {
        for (int balloon = 0; balloon < count; ++balloon) {
            // Alternates between x = 270 and x = 350, so that successive balloons do not start
            // from the same spot.
            Hold(270 + 80 * (balloon % 2), 600, 1.2f);
            Wait(2);
        }
    }
    /// The game may well complain of what it was given, but nothing may throw.
    void ExpectNoException() {
        // Warnings and errors pass; only entries of level "exception" fail the test. Taking the
        // events also empties the log for the next round.
        for (const Json& entry : TakeEvents("log")) EXPECT_NE(entry["level"], "exception") << entry.Dump();
    }
    /// Wins a level with every feature on, and returns what that leaves saved.
    Json PlayedSave() {
        Boot({.config = OverEveryFeature(R"({"LockValueCoef": {"lockValueCoefAndroid": 0}})"), .prefs = Veteran});
        GoOnward();
        EXPECT_EQ(Play(), "won");
        GoOnward();
        return Do("prefs")["prefs"];
    }
};

/// Remote numbers that go together without one hiding what another does. INT and FLOAT stand for the value.
struct Numbers {
    const char* name;
    const char* records;
    /// Its level is played to the end.
    bool isPlayedOut = false;
};

// Printed as the last part of the test's name, as in
// Groups/OddRemoteNumbers.NeitherCrashNorHang/Fever. A group's name must therefore be unique and
// made of letters and digits.
std::ostream& operator<<(std::ostream& out, const Numbers& group) {
    return out << group.name;
}

// The records become JSON only once INT and FLOAT are replaced, so a mistake in them shows when
// the test runs, not when it is built. A new field needs the placeholder of its kind, since the
// two get different text in the last round.
constexpr Numbers RemoteNumbers[] = {
    {"Unlocks", R"({"ABTestList": {"CHEST_CHASE_UNLOCK_LEVEL": INT, "PRE_LEVEL_BOOSTER_FREQ": [INT, INT]},
        "MiniGamesFrequency": {"miniGameFreqOnSagaMap_android": INT}, "QW_Missions": {"startLevel": INT},
        "DailyRewardConfig": {"enableFromLevel": INT}, "QW_BonusLevel": {"StartLvl": INT, "FreqLvl": INT},
        "Energy": {"enableFromLevel": INT}, "LifeEnergyConfig": {"enableFromLevel": INT},
        "QW_LoadingScreen": {"loadingScreenType": INT}, "QW_MiniGamesPopup": {"closeType": INT},
        "QW_GameBackground": {"bgList": [INT]}, "QW_TopBorder": {"topborderType": INT},
        "QW_UIPowerups": {"PowerupButtonsType": INT, "PowerupRVCount": INT}, "QW_BallSelect": {"selectOutlineType": INT},
        "QuickWinsV1": {"shopScreenType": INT, "UpgradeButtonsType": INT, "BalloonTypes": INT}})"},
    {"PricesAndRewards", R"({"BattlePassRemoteConfig": {"addExperienceValue": INT}, "ABTCoinsPrice": {"Divider": FLOAT},
        "IncrementalTest": {"baseUpgradeCost": INT, "additionalUpgradeCost": FLOAT},
        "SkipItTest": {"freeSkipItsOnStart": INT}, "Energy": {"timeToRegenOne": FLOAT},
        "LifeEnergyConfig": {"regenTimeInMinutes": FLOAT, "godModeTimeInMinutes": FLOAT},
        "QW_NoAdsReward": {"noadsDuration": INT, "watchCount": INT, "offerDuration": INT, "lvlCount": INT},
        "GameConfig": {"moves_in_transition": INT}, "QuickWinsV1": {"GainedMovesAfterKillingEnemy": INT},
        "MovesDifficultyTest": {"movesInTransitionFactor": 1, "firstChokePoint": INT, "chokePointDelay": INT},
        "LockValueCoef": {"lockValueCoefAndroid": 0}})",
     true},
    {"Moves", R"({"QuickWinsV1": {"NumberOfMovesFactor": FLOAT}, "QuickWinsV2": {"unlockHomeLvl": INT},
        "MovesDifficultyTest": {"movesOnLevelFactor": 1, "movesOnRevive": INT, "moveLostOnHit": INT},
        "LockValueCoef": {"lockValueCoefAndroid": -1}})",
     true},
    {"RoomsAndEnemies",
     R"({"BrassfoldMasterTest": {"levelStepCount": INT}, "RemoteLoopConfig": {"levelLoopRatio": FLOAT},
        "ABTestList": {"HARDER_LEVELS": [9, INT], "HARDER_LEVEL_MAX_ENNEMY": INT, "CUSTOM_MAX_ENEMY_FIRST_PORTION": [INT]},
        "QW_HardLevels": {"hardRopeValueFactor": FLOAT}, "LockValueCoef": {"lockValueCoefAndroid": FLOAT},
        "QW_Rope": {"RopeMassFactor": FLOAT}, "QW_Weight": {"weightFactor": FLOAT},
        "GameConfig": {"enemy_speed": FLOAT, "enemy_minimumBounceAngle": FLOAT, "enemy_collision_timer": FLOAT},
        "EnemyExplosionTimeCoef": {"enemyExplosionTimeCoefAndroid": FLOAT}})"},
    {"BalloonsAndClock",
     R"({"BalloonSettings": {"MaxInflationSize": FLOAT}, "QW_Inflation": {"inflationSpeedFactor": FLOAT},
        "QW_BallSpeed": {"BalloonGravityFactor": FLOAT, "BalloonInitialVelocity": FLOAT},
        "TimeCounterConfig": {"isEnabled": true, "hitConsumeTimes": true, "timeConsumeFromHit": FLOAT,
                              "additionalTime": FLOAT, "useCoinsForTime": true, "coinsPrice": INT}})"},
    {"Fever", R"({"QW_FeverMode": {"Enabled": true, "triggerSizeRangeMin": 2, "bubbleRadius": FLOAT, "deltaShot": FLOAT,
        "bubbleValueFactor": FLOAT, "bubbleMoveDecreaseEach": INT, "bubbleInitialVelocity": FLOAT}})"},
    {"Bombs", R"({"QW_BombMode": {"Enabled": true, "triggerSizeRangeMin": 2, "triggerSizeRangeMax": 200,
        "bombsCount": INT}, "QW_InGameModes": {"nextSpeedUpFactor": 1}})"},
};

class OddRemoteNumbers : public OddValues, public testing::WithParamInterface<Numbers> {};

TEST_P(OddRemoteNumbers, NeitherCrashNorHang) {
    // Zero, a negative number and the extreme: the largest 32-bit int, and a real just below the
    // largest finite float.
    for (const auto& [whole, real] : {std::pair{"0", "0"}, {"-1", "-1"}, {"2147483647", "3.4e38"}}) {
        SCOPED_TRACE(whole);
        // The word boundaries keep a longer name that contains INT or FLOAT intact. In the last
        // round [9, INT] becomes [9, 2147483647].
        std::string records = std::regex_replace(GetParam().records, std::regex("\\bINT\\b"), whole);
        records = std::regex_replace(records, std::regex("\\bFLOAT\\b"), real);
        // Quits before deleting, so that no running game still uses the files. Starting from an
        // empty folder keeps what one value left saved out of the next round.
        Quit();
        std::filesystem::remove_all(DataPath());
        Boot({.config = OverEveryFeature(records), .prefs = Veteran});
        GoOnward();
        // A win and a loss are both fine with such numbers; only a level that never ends is not.
        if (GetParam().isPlayedOut)
            EXPECT_NE(Play(), "stuck");
        else
            InflateSome();
        // Leaves time for delayed effects to reach the log before it is read.
        Wait(4);
        ExpectNoException();
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, OddRemoteNumbers, testing::ValuesIn(RemoteNumbers), testing::PrintToStringParamName());

TEST_F(OddValues, AGateThatANumberClosesStaysClosed) {
    // No room at all, a negative limit, and a price beyond any store of energy: each must keep the
    // level shut, not wrap round or count as no limit.
    for (const char* config : {R"({"LifeEnergyConfig": {"isEnabled": true, "maxLife": 0}})",
                               R"({"LifeEnergyConfig": {"isEnabled": true, "maxLife": -1}})",
                               R"({"Energy": {"ActivatedOnAndroid": true, "maxEnergy": 0}})",
                               R"({"Energy": {"ActivatedOnAndroid": true, "maxEnergy": -1}})",
                               R"({"Energy": {"ActivatedOnAndroid": true, "costForLevel": 2147483647}})"}) {
        SCOPED_TRACE(config);
        Boot({.config = config, .prefs = Veteran});
        Do("skip 100000");
        GoOnward();
        // Lives and energy show their refusal differently, so either sign will do.
        const auto isRefused = [this] { return HasButton("AddLife") || Shows("Out of energy"); };
        // The first touch may only start play.
        for (int touch = 0; touch < 2 && !isRefused(); ++touch) InflateSome(1);
        WaitUntil("the refusal", isRefused);
    }
}

TEST_F(OddValues, RubbishInEveryOtherKeyCostsNeitherTheLevelNorTheCoins) {
    const Json save = PlayedSave();
    // Covers text, text that looks like a number too big for 32 bits, text that looks like JSON, a
    // huge negative real, and both ends of int. The lowest is written as a subtraction because
    // 2147483648 by itself does not fit an int.
    for (const Json& rubbish : {Json("rubbish"), Json("9223372036854775807"), Json(R"({"a": [-1e30]})"), Json(-3.4e38f),
                                Json(2147483647), Json(-2147483647 - 1)}) {
        SCOPED_TRACE(rubbish.Dump());
        // Starts from the good save each time, so that only one kind of rubbish is in play. The
        // loop reads `save` and writes to the copy, and so never changes what it walks over.
        Json spoilt = save;
        for (const auto& [key, value] : save.Members())
            if (key != LevelKey && key != CoinsKey) spoilt.Set(key, rubbish);
        Boot({.config = EveryFeature, .prefs = spoilt.Dump()});
        EXPECT_EQ(Pref(LevelKey), save[LevelKey]);
        EXPECT_EQ(Pref(CoinsKey), save[CoinsKey]);
        GoOnward();
        InflateSome();
        ExpectNoException();
    }
}

TEST_F(OddValues, ARubbishLevelIsStillALevel) {
    // The first value keeps its quotes and is thus a JSON string. Text and a negative number both
    // read as level 1, while a number too high is cut to 9999.
    for (const auto& [saved, read] : {std::pair{R"("nine")", 1}, {"-2147483648", 1}, {"2147483647", 9999}}) {
        // Without the map, which takes a while to lay out so many levels.
        Boot({.config = R"({"QuickWinsV2": {"unlockHomeLvl": 100000}})",
              .prefs = fmt::format(R"({{"{}": {}}})", LevelKey, saved)});
        EXPECT_EQ(LevelState()["number"], read);
    }
}

TEST_F(OddValues, ARubbishFileLosesOnlyWhatItHeld) {
    const Json save = PlayedSave();
    // The game has to be closed before its files are listed, so that the list and their contents
    // hold still.
    Quit();
    std::vector<std::filesystem::path> files;
    // The paths are gathered before anything is spoilt, as each later launch may add or rewrite
    // files in this folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataPath()))
        if (entry.is_regular_file()) files.push_back(entry);
    const auto isPreferences = [](const std::filesystem::path& file) { return file.filename() == "prefs.db"; };
    // Moves the preferences to the end and returns that end part, which must be exactly one file.
    // The order matters: spoiling them resets the level to 1, after which no other file could be
    // checked against the saved level.
    ASSERT_EQ(std::ranges::partition(files, std::not_fn(isPreferences)).size(), 1u);

    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file);
        // Opening the stream empties the file, so nothing of the old content is left behind the
        // rubbish. The temporary closes at the end of the statement, before the launch reads the
        // file. The text is neither valid JSON nor valid UTF-8.
        std::ofstream(file) << "<\xff{ rubbish";
        Boot({.config = EveryFeature});
        // Only the loss of the preferences may cost the level, which then starts again at 1.
        EXPECT_EQ(Pref(LevelKey), isPreferences(file) ? Json(1) : save[LevelKey]);
        GoOnward();
        ExpectNoException();
        // Closes the game before the next file is overwritten.
        Quit();
    }
}

}  // namespace
}  // namespace Testing
