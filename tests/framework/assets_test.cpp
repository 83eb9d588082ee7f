/*
 * Follows an asset from its path or guid to a live component. Path helpers cut a project path down
 * to a resource path, the guid table maps guids to such paths, and a link turns the result into an
 * instance or a template through the registered prefabs. The mapper has to be initialised before a
 * guid is looked up, and log entries from that step are taken away first, so that later checks see
 * just what the tested call wrote.
 */
#include "engine/storage/resources.h"
#include "framework/assets/asset_link.h"
#include "framework/assets/guid_mapper.h"
#include "framework/assets/path_utils.h"
#include "framework_test.h"

using namespace Engine;
using namespace Gonflo;
using namespace testing;

namespace {

struct Room : Component {
    static Room& Build(Object& root) { return root.Add<Room>(); }
};
struct Hat : Component {};

class AssetsTest : public Testing::FrameworkTest {};

TEST_F(AssetsTest, PathsLoseTheirEndOrBecomeEmpty) {
    // The cut falls at the last dot wherever it stands, so "a.b/c" becomes "a". With no dot, or
    // with one at either end of these names, the result is empty and not the unchanged path.
    for (const auto& [path, cut] :
         {std::pair{"a/b.c.d", "a/b.c"}, {"a.b/c", "a"}, {"a/b", ""}, {".x", ""}, {"ab.", ""}, {"", ""}})
        EXPECT_EQ(PathUtils::RemovePathExtention(path), cut) << path;
    EXPECT_EQ(PathUtils::RemoveLastPathComponent("a/b/c/"), "a/b");
    EXPECT_EQ(PathUtils::GetResourcePath("Art/Resources/Levels/Room.json"), "Levels/Room");
    EXPECT_EQ(PathUtils::GetResourcePath("Art/Room.json"), "");
    EXPECT_EQ(PathUtils::AppendWWWFilePrefix(PathUtils::AppendWWWFilePrefix("/data")), "file:///data");
}

TEST_F(AssetsTest, ALinkFindsItsTemplateByGuid) {
    const std::string guid(GUIDMapper::GUID_LENGTH, 'a');
    QZResources::Register<Room>("Levels/Room", Room::Build);
    GUIDMapper::Init();
    TakeErrors();
    // Two of the four lines may log an error, though one is too short, one blank and one repeats
    // the guid. The first path must survive the repeat, since no prefab is registered as "Again".
    GUIDMapper::Parse("short\n\n" + guid + "Resources/Levels/Room.json\n" + guid + "Resources/Again.json");
    EXPECT_THAT(TakeErrors(), SizeIs(2));

    AssetLink link = AssetLink::FromGUID(guid);
    EXPECT_FALSE(link.IsLoaded());
    EXPECT_TRUE(link.GetInstance<Room>());
    const Template<Room> build = link;
    EXPECT_TRUE(build);
    EXPECT_FALSE(link.GetAsset<Hat>());
    EXPECT_TRUE(link.IsLoaded());
    link.Dispose();
    EXPECT_FALSE(link.IsLoaded());
}

TEST_F(AssetsTest, TheShippedTableLeadsToEveryRoom) {
    GUIDMapper::RuntimeInitialize();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    std::vector<std::string> stages;
    std::istringstream lines{Resources::Text("guids.txt")};
    for (std::string line; std::getline(lines, line);) {
        AssetLink link = AssetLink::FromGUID(line.substr(0, GUIDMapper::GUID_LENGTH));
        EXPECT_TRUE(Resources::Exists(link.ResourcePath() + ".json")) << line;
        stages.push_back(link.ResourcePath());
    }
    EXPECT_THAT(stages, IsSupersetOf({"rooms/first", "rooms/campaign/02_1", "Progressions/Gentle"}));
}

TEST_F(AssetsTest, ALinkThatLeadsNowhereGivesNothing) {
    // A prefab is registered under this very name, so the last link below cannot fail merely for
    // want of one.
    QZResources::Register<Room>("../Room", Room::Build);
    GUIDMapper::Init();
    TakeLog(Log::Level::Info);
    for (AssetLink link : {AssetLink::FromGUID("b"), AssetLink("Room.json"), AssetLink("Resources/Lost.json"),
                           AssetLink("Resources/../Room.json")})
        EXPECT_FALSE(link.GetInstance<Room>()) << link.name;
    EXPECT_THAT(TakeLog(Log::Level::Info), ElementsAre("GUIDMapper.Log can't find path for Guid : b"));
}

}  // namespace
