/*
 * Exercises the publisher that runs on the device itself: its analytics file, its toasts, its
 * debug panel and the item events it records. Calls go through the one Publisher instance, and the
 * tests judge them by what reaches the log or the screen. Tests that need the configured services
 * boot them first.
 */
#include "publisher/local/local_publisher.h"

#include <sstream>

#include "engine/storage/data_folder.h"
#include "startup/game_test.h"

using namespace Engine;
using namespace Gonflo;
using testing::ElementsAre;

namespace {

using LocalPublisherTest = Testing::GameTest;

TEST_F(LocalPublisherTest, TheAnalyticsFileStaysBoundedAndKeepsTheNewestWholeLines) {
    // At 10,000 characters of padding each, 120 events come to more than 1.2 million bytes. The
    // check for over 20 remaining lines means that MaxBytes must leave room for more than 200,000.
    const Json padding = Json::Object({{"padding", std::string(10'000, 'x')}});
    for (int event = 0; event < 120; ++event) Publisher::Instance().TrackCustomEvent({std::to_string(event), padding});

    const std::string text = DataFolder::Read(AnalyticsLog::FileName).value();
    EXPECT_LE(text.size(), AnalyticsLog::MaxBytes);
    std::vector<std::string> names;
    std::istringstream lines(text);
    // Each line is parsed on its own, so a line cut in half by the trimming would not give its
    // name here.
    for (std::string line; std::getline(lines, line);) names.push_back(Json::Parse(line)["name"].As<std::string>());
    ASSERT_GT(names.size(), 20u);
    EXPECT_EQ(names.back(), "119");
}

TEST_F(LocalPublisherTest, ANewToastReplacesTheLastAndLeavesByItself) {
    Publisher::Instance().ShowToast("One");
    Publisher::Instance().ShowToast("Two");
    RunSeconds(1);
    EXPECT_FALSE(Shows("One"));
    EXPECT_TRUE(Shows("Two"));
    RunSeconds(2);
    // Three seconds after it was shown, the toast's objects have left the world and are not merely
    // hidden.
    EXPECT_EQ(world.ObjectCount(), 0);
}

TEST_F(LocalPublisherTest, TheDebugPanelOpensFromItsButtonInAnyScene) {
    BootServices(R"({"Publisher": {"debugPanel": true}})");
    std::vector<bool> toggles;
    Publisher::Instance().debugPanelToggled.Subscribe(*this, [&](bool shown) { toggles.push_back(shown); });
    Tap("Debug");
    EXPECT_TRUE(Publisher::Instance().DebugPanelContent()->ActiveInTree());
    Tap("Close");
    EXPECT_THAT(toggles, ElementsAre(true, false));
}

TEST_F(LocalPublisherTest, AnItemTransactionSendsItsKindByName) {
    BootServices();
    const std::pair<ItemType, const char*> kinds[] = {{ItemType::soft_currency, "soft_currency"},
                                                      {ItemType::hard_currency, "hard_currency"},
                                                      {ItemType::consumable, "consumable"},
                                                      {ItemType::persistent, "persistent"},
                                                      {ItemType::other, "other"},
                                                      {ItemType::unclassified, "unclassified"}};
    for (const auto& [kind, name] : kinds) {
        // The kind's name doubles as the item, because Reported looks the event up by the item's
        // name.
        Publisher::Instance().TrackItemTransaction({.item = name, .itemType = kind});
        ASSERT_EQ(Reported(name).size(), 1u) << name;
        EXPECT_EQ(Reported(name).back()["properties"]["item_type"].As<std::string>(), name);
    }
    EXPECT_EQ(ItemTransactionEvent{}.itemType, ItemType::unclassified);
}

}  // namespace
