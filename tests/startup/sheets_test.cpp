/*
 * Feeds sheets of rows to the config model and checks how they become linked objects, and how a
 * remote set replaces the stored one. ModelProcessor turns sheets into models keyed by id; their
 * links wait for ValidateModelReferences, which has to run once the sheets are in.
 * RemoteConfigModel asks the server for an index of hashes, then for a sheet whose hash has
 * changed, and otherwise uses what it already has.
 */
#include "engine/net/http.h"
#include "startup/config/sheets/remote_config_model.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

using namespace Engine;
using namespace Zendral::Data::Remote::Config::Model;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct RCM_World : IConfigModel {
    static constexpr const char* Name = "World";

    bool open = false;
    const RCM_Level* boss = nullptr;
    std::vector<const RCM_Level*> levels;

    // Read converts a cell into the field, while Link leaves a pointer that is filled later, when
    // the references are validated. A World sheet may thus come before the Level sheet it points
    // to.
    void ReadFrom(SheetRow& row) override {
        row.Read("open", open);
        row.Link("boss", boss);
        row.Link("levels", levels);
    }
};

// Doubled braces are literal ones for fmt. The rows go in as they are, so they must be JSON
// separated by commas.
std::string Sheet(std::string_view name, std::string_view rows) {
    return fmt::format(R"([{{"name": "{}", "structure": {{}}, "items": [{}]}}])", name, rows);
}

TEST(SheetRows, AreConvertedAndLinkedAcrossSheets) {
    ModelProcessor processor;
    processor.RegisterType<RCM_World>();
    EXPECT_EQ(processor.ProcessConfigModelData(
                  Sheet("World", R"({"id": "w", "open": "TRUE", "boss": "b", "levels": [7, "b"]})")),
              "");
    EXPECT_EQ(
        processor.ProcessConfigModelData(Sheet("Level", R"({"id": "# a note", "numberOfMoves": "many"}, {"id": ""},
                  {"id": 7, "numberOfMoves": 2.5, "lockValue": [3.5, "12"], "levelType": 4}, {"id": "b", "lockValue": 7})")),
        "");
    EXPECT_EQ(processor.ValidateModelReferences(), "");

    // Of four rows two remain: an id that is empty or begins with # is skipped, and the bad
    // numberOfMoves beside it raises no error.
    const auto levels = processor.GetConfigModel<RCM_Level>().value();
    ASSERT_EQ(levels.size(), 2u);
    // Halves go to the even neighbour: 2.5 becomes 2 and, below, 3.5 becomes 4. The numeric id 7
    // is found under the text "7".
    EXPECT_EQ(levels.at("7")->numberOfMoves, 2);
    EXPECT_EQ(levels.at("7")->levelType, "4");
    EXPECT_THAT(levels.at("7")->lockValue, ElementsAre(4, 12));
    EXPECT_THAT(levels.at("b")->lockValue, ElementsAre(7));
    const RCM_World& world = *processor.GetConfigModel<RCM_World>()->at("w");
    EXPECT_TRUE(world.open);
    EXPECT_EQ(world.boss, levels.at("b"));
    EXPECT_THAT(world.levels, ElementsAre(levels.at("7"), levels.at("b")));
}

TEST(SheetRows, ThatAreWrongAreNamed) {
    // In the "row 1" case the skipped # row is not counted: a is row 0 and the null after it row
    // 1.
    const std::pair<std::string, const char*> cases[] = {
        {"", "No data to process"},
        {"{}", "Data to process empty or invalid"},
        {"[null]", "ConfigModelItem is not Dictionary"},
        {R"([{"name": "Level"}])", "does not contain name, structure or items"},
        {Sheet("", ""), "ConfigModelItemName is null or empty"},
        {R"([{"name": "Level", "structure": 1, "items": []}])", "are not right type"},
        {Sheet("Boss", ""), "Model.RCM_Boss class is missing"},
        {Sheet("Level", R"({"id": "#"}, {"id": "a"}, null)"), " missing data in Level, row 1"},
        {Sheet("Level", R"({"id": "a"}, {"id": "a"})"), " duplicated item a"},
        {Sheet("Level", R"({"id": "a", "numberOfMoves": 1e12})"), "numberOfMoves"},
        {Sheet("World", R"({"id": "w", "boss": "x"})"),
         R"(Missing reference "x" in Sheet: World Column: boss Entry: w)"},
    };
    for (const auto& [text, expected] : cases) {
        ModelProcessor processor;
        processor.RegisterType<RCM_World>();
        const std::string error = processor.ProcessConfigModelData(text);
        // A broken link passes the processing and only shows in the validation, which is asked
        // when there was no earlier error.
        EXPECT_THAT(error.empty() ? processor.ValidateModelReferences() : error, HasSubstr(expected));
    }
}

struct SheetUpdateTest : Testing::WorldTest {
    static constexpr const char* IndexPath = "/prod/1/index.json";
    static constexpr const char* SheetPath = "/prod/1/Level.json";

    Testing::LoopbackServer server;

    void Publish(std::string hash, std::string sheet) {
        server.Serve(IndexPath, Json::Object({{"Level", hash}}).Dump());
        server.Serve(SheetPath, sheet);
    }

    /// One launch. Gives the ids of the levels that it loaded, or "failed".
    std::string Load(std::vector<std::string> extraSheets = {}) {
        // A new model each time makes this a new launch; only what an earlier one stored carries
        // over.
        RemoteConfigModel model({{{"Level"}}, server.Address(), 1, true});
        bool complete = false;
        model.Init([&] { complete = true; }, extraSheets);
        // The callback must not come from inside Init.
        EXPECT_FALSE(complete);
        // The answer with the index can lead to further requests, so the loop runs until none is
        // pending.
        while (Http::PendingCount() > 0) {
            Http::WaitForAnswers();
            RunFrames();
        }
        RunFrames(2);
        EXPECT_EQ(model.Initialised(), complete);
        if (!complete) return "failed";

        std::string ids;
        const auto levels = model.GetConfigModel<RCM_Level>().value();
        for (const auto& [id, level] : levels) ids += id;
        return ids;
    }
};

TEST_F(SheetUpdateTest, DownloadsASheetOnlyWhenItsHashHasChanged) {
    Publish("1", Sheet("Level", R"({"id": "a"})"));
    EXPECT_EQ(Load(), "a");
    EXPECT_THAT(server.TakeRequests(), ElementsAre(IndexPath, SheetPath));
    EXPECT_EQ(Load(), "a");
    EXPECT_THAT(server.TakeRequests(), ElementsAre(IndexPath));
    Publish("2", Sheet("Level", R"({"id": "b"})"));
    EXPECT_EQ(Load(), "b");
    EXPECT_THAT(TakeLog(Log::Level::Warning), IsEmpty());

    server.Stop();
    EXPECT_EQ(Load(), "b");
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("ConnectionError"), HasSubstr("only local")));
}

TEST_F(SheetUpdateTest, AMissingOrBrokenSheetKeepsTheOldOneAndIsTriedAgain) {
    server.Serve(IndexPath, R"({"Level": "1"})");
    EXPECT_EQ(Load(), "");
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("ProtocolError")));
    Publish("1", Sheet("Level", R"({"id": "a"})"));
    // Hash 1 was already in the index when the sheet was missing. The sheet arrives now only
    // because the failed try did not keep the hash; "<html>" under hash 2 checks the same for
    // broken data.
    EXPECT_EQ(Load(), "a");

    Publish("2", "<html>");
    EXPECT_EQ(Load(), "a");
    Publish("2", Sheet("Level", R"({"id": "b"})"));
    EXPECT_EQ(Load(), "b");
}

TEST_F(SheetUpdateTest, ASilentHostTimesOutAndThePackagedSheetsServe) {
    server.SetMood(Testing::LoopbackServer::Mood::Silent);
    EXPECT_EQ(Load(), "");
    EXPECT_THAT(TakeLog(Log::Level::Warning), Contains(HasSubstr("ConnectionError")));
}

TEST_F(SheetUpdateTest, ASheetThatIsNowhereEndsTheLoad) {
    Publish("1", Sheet("Level", ""));
    // No sheet named Extra can be had, so the callback never comes and Load gives "failed".
    EXPECT_EQ(Load({"Extra"}), "failed");
    EXPECT_THAT(TakeLog(Log::Level::Warning), Contains("No data to process"));
}

}  // namespace
