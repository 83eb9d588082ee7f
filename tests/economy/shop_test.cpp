/*
 * Checks the shop's rules and its saved files without its screens. Shop holds the items as static
 * state, and Reload initializes it again from the data folder like a new launch, so many tests
 * change something, reload and compare. Items are fetched anew after a Reload or compared by id.
 * The tests of damaged files write one through DataReader, then look at what is still owned, what
 * was logged and which copy was kept aside.
 */
#include "economy/shop/shop.h"

#include <filesystem>

#include "economy/currency/currency_manager.h"
#include "economy/shop/data_reader.h"
#include "economy/shop/progression/skin_progression.h"
#include "economy/shop/shop_catalogue.h"
#include "economy/shop/shop_manager.h"
#include "economy/shop/skin_handler.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/storage_notices.h"
#include "framework/events/game_events.h"
#include "gameplay/flow/score/current_level.h"
#include "startup/game_test.h"

using namespace Engine;
using namespace Gonflo;
using testing::ElementsAre;

namespace {

class ShopTest : public Testing::GameTest {
protected:
    static void Reload(const ShopCatalogue& catalogue = ShopCatalogue::Load()) {
        Shop::Initialize(catalogue.structure, catalogue.links);
    }
    // Index i holds the shipped item with configId i + 1, which the tests that edit the save rely
    // on.
    static Item& Shape(int index) { return *Shop::GetItems(Shop::Shapes).at(index); }
};

TEST_F(ShopTest, EveryShippedItemHasItsArtAndOneOfEachKindIsWorn) {
    // Has to come before BootServices, which initializes the shop: asking for items earlier is an
    // error.
    EXPECT_THROW(Shop::GetLockedItems(), std::logic_error);
    BootServices();
    for (const int page : {Shop::Shapes, Shop::Colors}) {
        EXPECT_EQ(Shop::GetItems(page).size(), 9u);
        EXPECT_THAT(Shop::GetUnlockedItems(page), ElementsAre(Shop::GetSelectedItem(page)));
        for (const Item* item : Shop::GetItems(page)) EXPECT_TRUE(item->Icon().Exists()) << item->Name();
    }
    // A balloon collides as a circle one unit across, whatever it looks like.
    for (const Item* item : Shop::GetItems(Shop::Shapes)) {
        const Vec2 size = dynamic_cast<const ItemConfigCustomMesh&>(*item->config).mesh->GetBounds().Size();
        EXPECT_THAT(size, Testing::IsNear(Vec2(1), 0.2f)) << item->Name();
    }
}

TEST_F(ShopTest, APurchaseIsPaidWornAndSavedAtOnce) {
    BootServices("{}", R"({"Zendral.Currency.Current": 299})");
    Object& preview = Object::Create("Preview");
    const MeshRenderer& renderer = preview.Add<MeshRenderer>();
    preview.Add<SkinHandler>();
    // Pay only takes the coins and raises the event. The item changes hands in this subscriber,
    // which also puts it on.
    Shop::Events().paymentSucceeded.Subscribe(
        *this, [](const Page& page) { Shop::UnlockPreSelectedItem(page.identifier, true); });
    const Item& bought = *Shop::GetPreSelectedItem(Shop::Shapes);
    const int boughtId = bought.Id();
    const Page& page = *Shop::GetPage(bought);

    // With 299 coins a price of 299.9 is refused, since the balance is compared with the whole
    // price. With 300 it is accepted and the charge drops the fraction: 300 - 299 = 1.
    Shop::Pay(page, 299.9);
    EXPECT_FALSE(bought.IsMaxedOut());
    CurrencyManager::Instance()->AddCoins(1, TransactionInfo::Null);
    Shop::Pay(page, 299.9);
    EXPECT_EQ(Shop::GetCurrencyAmount(PaymentType::Coin), 1);
    EXPECT_EQ(renderer.mesh->name, "Balloon" + bought.Name());

    const int nextId = Shop::GetPreSelectedItem(Shop::Shapes)->Id();
    EXPECT_NE(nextId, boughtId);
    Reload();
    EXPECT_EQ(Shop::GetSelectedItem(Shop::Shapes)->Id(), boughtId);
    EXPECT_EQ(Shop::GetPreSelectedItem(Shop::Shapes)->Id(), nextId);
}

TEST_F(ShopTest, AHalfOfTheSkinThatNothingFillsChangesNothingAndIsReportedEmpty) {
    BootServices();
    Object& preview = Object::Create("Preview");
    const MeshRenderer& renderer = preview.Add<MeshRenderer>();
    preview.Add<SkinHandler>();
    const auto round = renderer.mesh;
    ASSERT_TRUE(round);

    // Each item is written with progress 0. Without a save the first shape would count as owned
    // and worn, and no half of the skin would be left empty.
    std::vector<ItemProgress> nothingOwned;
    for (const int page : {Shop::Shapes, Shop::Colors})
        for (const Item* item : Shop::GetItems(page)) nothingOwned.push_back({item->Id(), 0});
    DataReader::WriteJsonListToFile(nothingOwned, "itemProgresses", "ITEM_SAVE");
    Reload();
    ASSERT_EQ(Shop::GetSelectedItem(Shop::Shapes), nullptr);
    Shop::UnlockPreSelectedItem(Shop::Colors, true);

    EXPECT_EQ(renderer.mesh, round);
    EXPECT_EQ(ShopManager::Instance()->ShapeName(), "");
    ShopManager::Instance()->TrackSkinEvent("CloseShopWith");
    const Json properties = Reported("CloseShopWith").at(0)["properties"];
    EXPECT_EQ(properties["shape"], Json(""));
    EXPECT_THAT(properties["color"].As<std::string>(), testing::StartsWith("Skin_"));
}

TEST_F(ShopTest, WhatIsOwnedIsNeverOnSale) {
    Reload();
    Item& prize = *Shop::GetPreSelectedItem(Shop::Shapes);
    Shop::UnlockItem(prize, false, false);
    // An unlock outside a purchase moves the offer on too. Once everything is owned there is no
    // offer, and asking for even one locked item yields nothing.
    EXPECT_NE(Shop::GetPreSelectedItem(Shop::Shapes), &prize);
    Shop::UnlockAllItems();
    EXPECT_EQ(Shop::GetPreSelectedItem(Shop::Colors), nullptr);
    EXPECT_FALSE(Shop::GetDistinctLockedItems(Shop::Shapes, 1));
    Shop::LockAllItems();
    EXPECT_NE(Shop::GetPreSelectedItem(Shop::Colors), nullptr);
    EXPECT_EQ(Shop::GetSelectedItem(Shop::Shapes), &Shape(0));
    Shop::NotifyCategoryChanged(nullptr, 0);
}

TEST_F(ShopTest, DropsDisabledItemsRepeatedIdsAndEmptyPages) {
    const auto config = [](int id, bool enable) {
        auto made = std::make_shared<ItemConfig>();
        made->id = id;
        made->enable = enable;
        return made;
    };
    ShopCatalogue catalogue = ShopCatalogue::Load();
    // Item 2 is disabled, and id 1 on the second page repeats one from the first. That leaves two
    // shapes, while the colours page, now empty, disappears from its category.
    catalogue.links = {{0, {config(1, true), config(2, false), config(3, true)}}, {1, {config(1, true)}}};
    Reload(catalogue);
    // Shape(1) is the config with id 3 here, as indices count only the items kept. The list runs
    // from last to first.
    EXPECT_THAT(Shop::GetLockedItems(), ElementsAre(&Shape(1), &Shape(0)));
    EXPECT_THAT(Shop::GetCategory(Shop::Colors).pages, testing::IsEmpty());
    EXPECT_EQ(Shop::GetSelectedItem(Shop::Shapes), nullptr);
}

TEST_F(ShopTest, ADamagedFileCostsOnlyItsDamagedElements) {
    Reload();
    for (const int index : {1, 2, 3}) Shop::UnlockItem(Shape(index), false, true);
    std::string saved = DataReader::ReadFile("ITEM_SAVE.json");
    ASSERT_THAT(saved, testing::AllOf(testing::StartsWith("{\"itemProgresses\":[{"), testing::EndsWith("}]}")));
    // Overwriting the start of the key makes the record of id 3, which is Shape(2), unreadable,
    // and cutting 20 characters breaks the last record. Each loss logs one warning, and setting
    // the file aside logs the third.
    saved.replace(saved.find("\"configId\": 3"), 3, "???");
    saved.resize(saved.size() - 20);
    DataReader::WriteFile(saved, "ITEM_SAVE");
    StorageNotices::Take();
    Reload();
    EXPECT_THAT(Shop::GetUnlockedItems(Shop::Shapes), ElementsAre(&Shape(3), &Shape(1), &Shape(0)));
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(testing::HasSubstr("damaged"), testing::HasSubstr("damaged"),
                                                          testing::HasSubstr("kept as ITEM_SAVE.json.unreadable-1")));
    EXPECT_EQ(DataFolder::Read("ITEM_SAVE.json.unreadable-1"), saved);
    EXPECT_THAT(StorageNotices::Take(), ElementsAre(StorageNotices::Notice::FileSetAside));
    // What could be read is written at once, so the damage is not found again at the next launch.
    EXPECT_TRUE(DataReader::IsWhole(DataReader::ReadFile("ITEM_SAVE"), "itemProgresses"));
}

// One way to spoil a save. A case that gives only a name and its damage hits ITEM_SAVE.json and
// expects the skin to be lost.
struct DamagedFile {
    const char* name;
    /// Makes the file from the whole one.
    std::function<std::string(const std::string& whole)> damage;
    const char* file = "ITEM_SAVE.json";
    /// Whether the skin that was in the file is still owned: what can be read of a damaged file is kept.
    bool keepsTheSkin = false;
};

class DamagedShopFile : public ShopTest, public testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedShopFile, IsKeptAsideAndNeverWrittenOverAndThePlayerIsTold) {
    Reload();
    Shop::UnlockItem(Shape(2), false, true);
    const DamagedFile& damaged = GetParam();
    const std::string text = damaged.damage(*DataFolder::Read(damaged.file));
    DataReader::WriteFile(text, damaged.file);

    Reload();
    // Discards the warnings of the damaged load, since the check after the next Reload must see
    // only new ones.
    TakeLog(Log::Level::Warning);
    const std::string aside = fmt::format("{}.unreadable-1", damaged.file);
    EXPECT_EQ(DataFolder::Read(aside), text);
    EXPECT_THAT(StorageNotices::Take(), ElementsAre(StorageNotices::Notice::FileSetAside));
    EXPECT_EQ(Shape(2).IsMaxedOut(), damaged.keepsTheSkin);
    // This change writes the save again. It must go to the usual name and leave the copy aside
    // untouched, and as the new file is whole, no second copy appears.
    Shop::UnlockItem(Shape(3), false, true);
    Reload();
    EXPECT_THAT(TakeLog(Log::Level::Warning), testing::IsEmpty()) << "what could be read was written anew";
    EXPECT_TRUE(Shape(3).IsMaxedOut());
    EXPECT_EQ(DataFolder::Read(aside), text) << "never written over";
    EXPECT_FALSE(DataFolder::Exists(fmt::format("{}.unreadable-2", damaged.file)));
}

// Swaps the closing ]} for one more record and a new ]}. The JSON stays valid, so only the id,
// which no item has, counts as damage.
std::string WithUnknownItem(const std::string& whole) {
    return whole.substr(0, whole.size() - 2) + R"(,{"configId": 999, "currentValue": 1, "isUsed": false}]})";
}

// Half a list, a bare list and an unknown id leave the record of Shape(2) readable, so the skin is
// kept. Damage to the preselection leaves ownership alone, as that is in the other file. The
// binary case passes its length of 8 because a std::string made from the literal alone would end
// at the zero byte it starts with.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedShopFile,
    testing::Values(DamagedFile{"CutInHalf", [](const std::string& whole) { return whole.substr(0, whole.size() / 2); },
                                "ITEM_SAVE.json", true},
                    DamagedFile{"Garbage", [](const std::string&) { return std::string("it was all a dream"); }},
                    DamagedFile{"Binary", [](const std::string&) { return std::string("\0\xff\x01[{\0\x7f", 8); }},
                    DamagedFile{"Null", [](const std::string&) { return std::string("null"); }},
                    DamagedFile{"TopLevelArray",
                                [](const std::string& whole) {
                                    // Takes the list out of its object; the - 1 leaves off the
                                    // closing brace. An empty save, {"itemProgresses":[]}, has 21
                                    // characters with [ at 18, so 21 - 18 - 1 = 2 of them remain:
                                    // [].
                                    return whole.substr(whole.find('['), whole.size() - whole.find('[') - 1);
                                },
                                "ITEM_SAVE.json", true},
                    DamagedFile{"UnknownId", WithUnknownItem, "ITEM_SAVE.json", true},
                    DamagedFile{"PreSelectionCut",
                                [](const std::string& whole) { return whole.substr(0, whole.size() - 5); },
                                "PRESELECTED_ITEM_SAVE.json", true},
                    DamagedFile{"PreSelectionGarbage", [](const std::string&) { return std::string("{\"x\": 1}"); },
                                "PRESELECTED_ITEM_SAVE.json", true}),
    [](const testing::TestParamInfo<DamagedFile>& info) { return info.param.name; });

TEST_F(ShopTest, AFileThatCannotBeWrittenIsLoggedAndTheNextChangeWritesIt) {
    Reload();
    const std::filesystem::path blocker = std::filesystem::path(DataFolder::Path()) / "ITEM_SAVE.json";
    std::filesystem::remove(blocker);
    // A folder that is not empty stands where the file belongs, so the save can be neither written
    // nor replaced.
    std::filesystem::create_directories(blocker / "in the way");
    Shop::UnlockItem(Shape(1), true, true);
    EXPECT_THAT(TakeLog(Log::Level::Error),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::HasSubstr("ITEM_SAVE"))));
    EXPECT_EQ(Shop::GetSelectedItem(Shop::Shapes), &Shape(1));

    std::filesystem::remove_all(blocker);
    // Selecting writes the full list, so it also saves the unlock whose own write failed.
    Shop::SelectItem(Shape(0));
    Reload();
    EXPECT_THAT(Shop::GetUnlockedItems(Shop::Shapes), ElementsAre(&Shape(1), &Shape(0)));
    EXPECT_EQ(Shop::GetSelectedItem(Shop::Shapes), &Shape(0));
}

TEST_F(ShopTest, SavedNumbersOutOfRangeAreBroughtBackIn) {
    // Amounts are held between 0 and what the item needs: -5 becomes 0 and 1e300 becomes 1.
    DataReader::WriteJsonListToFile<ItemProgress>({{2, -5}, {3, 1e300}}, "itemProgresses", "ITEM_SAVE");
    Reload();
    EXPECT_EQ(Shape(1).Amount(), 0);
    EXPECT_EQ(Shape(2).Amount(), 1);
    SkinProgression::SetProgress(std::numeric_limits<int>::min());
    EXPECT_EQ(SkinProgression::LevelsForNextRewards().front(), CurrentLevel::Get() + 4);
}

TEST_F(ShopTest, AListDocumentKeepsItsExactForm) {
    for (const int count : {0, 3}) {
        std::vector<ItemProgress> records;
        for (int i = 0; i < count; ++i) records.push_back({i, 0.5 * i, i == 1});
        DataReader::WriteJsonListToFile(records, "itemProgresses", "lists/a.json");
        EXPECT_FALSE(DataFolder::Exists("lists/a.json.json"));
        const std::string text = DataReader::ReadFile("lists/a");
        if (count == 0) {
            EXPECT_EQ(text, R"({"itemProgresses":[]})");
        }
        std::size_t separators = 0;
        for (std::size_t at = text.find("},{"); at != std::string::npos; at = text.find("},{", at + 1)) ++separators;
        // A list of n records has n - 1 separators. Zero is handled apart, as -1 turned into
        // std::size_t would be a huge number.
        EXPECT_EQ(separators, count == 0 ? 0u : std::size_t(count - 1));

        const auto read = DataReader::ReadJsonListFromFile<ItemProgress>("lists/a");
        ASSERT_EQ(read.size(), records.size());
        for (std::size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i].ToJson(), records[i].ToJson());
    }
}

TEST_F(ShopTest, TheGameBridgeTakesAndGivesOnlyCoins) {
    BootServices("{}", R"({"Zendral.Currency.Current": 300})");
    int successes = 0;
    Shop::Events().paymentSucceeded.Subscribe(*this, [&](const Page&) { ++successes; });
    Shop::Events().rewardSucceeded.Subscribe(*this, [&](const Page&) { ++successes; });
    Page page;
    page.payment.paymentType = PaymentType::RV;
    // Coins are taken although the payment type is RV: 300 - 299 = 1, with the fraction dropped.
    Shop::Pay(page, 299.9);
    EXPECT_EQ(CurrencyManager::Coins(), 1);
    for (const RewardType type : {RewardType::Boost, RewardType::Item, RewardType::Coin}) {
        page.reward.rewardType = type;
        Shop::Reward(page, 50.9);
    }
    // Only the Coin reward pays, 1 + 50 = 51, again without the fraction. Boost and Item pay
    // nothing but still raise the event, so there are 1 + 3 = 4 successes.
    EXPECT_EQ(CurrencyManager::Coins(), 51);
    EXPECT_EQ(successes, 4);

    Object::Create("Another").Add<ShopManager>();
    RunFrames();
    EXPECT_EQ(FindAllInScene<ShopManager>().size(), 1u);
    // One of each is what every player starts with.
    Framework::Events().gameHasStartedEvent.Raise(true);
    EXPECT_TRUE(Reported("StartWithSkin").empty());
    // Wearing a second colour makes the skin differ from the starting one, so the next start is
    // reported.
    Shop::UnlockPreSelectedItem(Shop::Colors, true);
    Framework::Events().gameHasStartedEvent.Raise(true);
    EXPECT_EQ(Reported("StartWithSkin").size(), 1u);
}

TEST_F(ShopTest, ARecordSurvivesTheXmlForm) {
    // The angle brackets must be escaped to survive the trip. The second argument of LoadXML
    // supplies the fields missing from the file, here "on", while those in the file win over it.
    DataReader::SaveXML("notes/a.xml", Json::Object({{"name", "<12>"}, {"count", 3}}), "Note");
    EXPECT_EQ(DataReader::LoadXML("notes/a.xml", Json::Object({{"name", ""}, {"count", 0}, {"on", true}})),
              Json::Object({{"name", "<12>"}, {"count", 3}, {"on", true}}));
}

TEST_F(ShopTest, PricesFollowTheirEquationAndTheDiscount) {
    BootServices(R"({"ABTCoinsPrice": {"IsActive": true}})");
    // The full price at this point is 750, as the case of a zero divider shows, and the discount
    // halves it: 750 / 2 = 375.
    EXPECT_EQ(Page().GetPaymentValue(4), 375);
    // With x = 1 the equation divides by zero, and the result is 0 instead of infinity.
    EXPECT_EQ(Page::GetValue("1/(x-1)", 1), 0);
}

TEST_F(ShopTest, ADividerOfZeroIsIgnored) {
    BootServices(R"({"ABTCoinsPrice": {"IsActive": true, "Divider": 0}})");
    EXPECT_EQ(Page().GetPaymentValue(4), 750);
}

TEST_F(ShopTest, ListsTheLevelsOfComingShapes) {
    Reload();
    for (const int index : {1, 2, 3}) Shop::UnlockItem(Shape(index), false, true);
    CurrentLevel::Set(12);
    SkinProgression::SetProgress(1);
    // The list starts behind the current level 12, with 7 and 11. It goes on in steps of 4 up to
    // 23 and then in steps of 10.
    EXPECT_THAT(SkinProgression::LevelsForNextRewards(), ElementsAre(7, 11, 15, 19, 23, 33, 43));
}

}  // namespace
