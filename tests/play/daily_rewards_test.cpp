/*
 * Checks the daily wheel and calendar against awkward clocks, kills and screen sizes. Each launch
 * sets the clock or preferences it needs, and what earlier launches of the same test saved carries
 * over, so the order of the launches is part of each case. The clock tests share a boot with a
 * fixed time zone and one routine that spins and closes the wheel. The last test only measures the
 * calendar's layout.
 */
#include "play/play_test.h"

namespace {

using Testing::Json;

class DailyClockTest : public Testing::PlayTest {
protected:
    /// In a zone whose clocks go forward on 28 March 2027, and back on 31 October.
    void BootAt(const std::string& clock) {
        Boot({.config = R"({"ABTestList": {"NEW_DAILY_REWARDS": true, "NEW_SPINNING_WHEEL": true},
                            "DailyRewardConfig": {"isEnabled": true}})",
              .level = 5,
              .prefs = R"({"DailyRewardFreeTutorialDone": 1,
                           "DailyReward_WasTutorialDisplayed": 1})",
              .clock = clock,
              .timeZone = "CET-1CEST,M3.5.0,M10.5.0/3"});
        Wait(0.5f);
    }

    // Needs the wheel to be on screen already. Waiting for Claim lets the spin finish, and the
    // half seconds let each screen settle before the next tap.
    void SpinAndLeave(const std::string& button) {
        Tap(button);
        WaitForButton("Claim");
        for (const char* next : {"Claim", "Close"}) {
            Wait(0.5f);
            Tap(next);
        }
    }

    bool OffersAnything() { return HasScreen("WheelSystemScreen") || Shows("Daily rewards"); }
};

// In this zone 23:00 UTC on 27 March is local midnight, and the next midnight comes at 22:00 UTC,
// 23 hours later. In October the same two steps lie 25 hours apart.
TEST_F(DailyClockTest, TheWheelAndTheCalendarCountLocalDaysOf23And25Hours) {
    // The last seconds before the day of the change, its first, its last, and the first after it.
    const std::array<const char*, 4> changes[] = {
        {"2027-03-27T22:59:00Z", "2027-03-27T23:00:00Z", "2027-03-28T21:59:50Z", "2027-03-28T22:00:00Z"},
        {"2027-10-30T21:59:00Z", "2027-10-30T22:00:00Z", "2027-10-31T22:59:50Z", "2027-10-31T23:00:00Z"}};
    for (const auto& [eve, first, last, after] : changes) {
        int day = 0;
        for (const char* clock : {eve, first, last, after}) {
            SCOPED_TRACE(clock);
            BootAt(clock);
            // The last moment belongs to the same local day as the first, so nothing may be
            // offered again. Comparing pointers is enough, since the clock is taken from these
            // same four.
            ASSERT_EQ(OffersAnything(), clock != last);
            if (clock == last) continue;
            SpinAndLeave("Spin");
            Tap("Claim");
            // The claims of a row fall on days 0, 1 and 2, as the skipped clock does not count.
            // The October row starts again at 0, after a gap of months.
            EXPECT_EQ(Pref(fmt::format("DailyReward_RewardClaimed_Day{}", day++)), Json(1));
            EXPECT_FALSE(HasButton("Claim"));
            Kill();
        }
    }
}

TEST_F(DailyClockTest, AClockSetBackAndPutRightGivesNoDayTwice) {
    const std::string today = "2027-01-15T10:00:00Z";
    BootAt(today);
    SpinAndLeave("Spin");
    Tap("Claim");

    // Three days back, the calendar gives nothing and the wheel is spun by video. That spin must
    // not replace the later date on record, or today would be offered a second time below.
    BootAt("2027-01-12T10:00:00Z");
    EXPECT_FALSE(HasButton("Claim"));
    Tap("Close");
    Tap("DailyReward");
    Wait(0.5f);
    SpinAndLeave("SpinVideo");

    BootAt(today);
    EXPECT_FALSE(OffersAnything());
}

TEST_F(DailyClockTest, AClockOutsideTheCalendarWritesNoDayOfIt) {
    BootAt("2027-01-15T10:00:00Z");
    for (const char* clock :
         {"2017-01-15T10:00:00Z", "2027-01-22T10:00:00Z", "2027-01-25T10:00:00Z", "9999-12-31T10:00:00Z"}) {
        SCOPED_TRACE(clock);
        BootAt(clock);
        const Json saved = Do("prefs")["prefs"];
        int days = 0;
        for (const auto& [key, value] : saved.Members()) {
            if (!key.starts_with("DailyReward_LoggedIn_Day") && !key.starts_with("DailyReward_RewardClaimed_Day"))
                continue;
            ++days;
            const char day = key.back();
            // One digit from 0 to 6 must end the key, so Day7 and Day10 both fail. A key such as
            // Day-1 would pass here, but the count below would then exceed 14.
            EXPECT_TRUE(day >= '0' && day <= '6' && !std::isdigit(key[key.size() - 2])) << key;
        }
        EXPECT_EQ(days, 14) << "a flag of each kind for each day";
    }
}

TEST_F(DailyClockTest, ASpinBoughtWithATicketIsKeptThroughAKill) {
    // Today's free spin has been had, and the first launch brings a ticket.
    const auto boot = [this](std::string_view inventory) {
        // The inventory text begins with its own comma, so an empty one still leaves valid JSON.
        // Later launches pass it empty to keep the saved tickets instead of setting them anew.
        Boot({.config = R"({"ABTestList": {"NEW_DAILY_REWARDS": true, "NEW_SPINNING_WHEEL": true}})",
              .level = 5,
              .prefs = fmt::format(
                  R"({{"DailyRewardFreeTutorialDone": 1, "LAST_DAILY_REWARD_WHEEL_DATE": "46402.1"{}}})", inventory)});
        Wait(0.5f);
    };
    const auto tickets = [this] {
        const Json saved = Json::Parse(Pref("InventoryData").As<std::string>());
        return saved["Models"]["SpinWheelTickets"]["Amount"].As<int>();
    };
    boot(R"(, "InventoryData": "{\"Models\": {\"SpinWheelTickets\": {\"Id\": \"SpinWheelTickets\", \"Amount\": 1}}}")");
    Tap("DailyReward");
    Wait(0.5f);
    Tap("SpinTicket");
    Wait(2);
    // Killed before the prize is offered, the spin must leave the ticket unspent.
    Kill();

    boot("");
    EXPECT_EQ(tickets(), 1);
    Tap("DailyReward");
    Wait(0.5f);
    Tap("SpinTicket");
    WaitForButton("Claim");
    // Read once the prize is offered but before it is claimed: from here on the ticket is spent,
    // and a kill may not change the balance.
    const int coins = Coins();
    Kill();

    boot("");
    EXPECT_EQ(tickets(), 0);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(DailyClockTest, TheCalendarSpotlightAnswersOnlyATapInItsHoleAndOnlyOnce) {
    const auto boot = [this] {
        Boot({.config = R"({"DailyRewardConfig": {"isEnabled": true}})", .level = 8});
        Wait(1);
        if (HasButton("Close")) Tap("Close");
        // The same wait serves the second launch, so the spotlight's absence there is not just a
        // matter of looking too early.
        Wait(4);
    };
    boot();
    ASSERT_TRUE(Shows("A gift waits"));
    // Takes the button's place while the spotlight is up; a null result means that it was not
    // found.
    const Json widget = [this] {
        const Json state = State();
        for (const Json& button : state["buttons"].Items())
            if (button["name"] == Json("Calendar")) return button;
        return Json();
    }();
    ASSERT_FALSE(widget.IsNull());
    Hold(270, 800, 0.05f);
    Wait(1);
    EXPECT_TRUE(Shows("A gift waits") && !Shows("Daily rewards")) << "A tap on the dim does nothing";

    Hold(widget["x"].As<float>(), widget["y"].As<float>(), 0.05f);
    Wait(1);
    EXPECT_TRUE(Shows("Daily rewards") && !Shows("A gift waits"));
    EXPECT_EQ(Pref("DailyReward_WasTutorialDisplayed"), Json(1));

    boot();
    EXPECT_FALSE(Shows("A gift waits"));
}

using DailyRewardsLook = Testing::PlayTest;

// The calendar's close button stands on the card's corner well apart from the title ribbon, at every screen.
TEST_F(DailyRewardsLook, TheCloseButtonStandsApartFromTheRibbon) {
    for (const char* size : {"540x960", "450x1050", "720x960", "414x896", "768x1024"}) {
        Boot({.cohort = "default", .level = 12, .size = size});
        WaitForText("Daily rewards");
        Wait(1);
        const Json layout = Do("layout");
        const auto box = [&](const std::string& what) {
            const auto found =
                std::ranges::find(layout["boxes"].Items(), Json(what), [](const Json& box) { return box["what"]; });
            if (found == layout["boxes"].Items().end()) throw std::runtime_error("no " + what + " at " + size);
            return *found;
        };
        const Json close = box("Close"), ribbon = box("the title ribbon");
        // Measured from the ribbon's right edge to the button's left. A ribbon at 100 that is 300
        // wide ends at 400, so a button at 420 that is 48 wide leaves 20, above the 16 it needs.
        // An overlap makes the gap negative and fails.
        const float gap = close["x"].As<float>() - (ribbon["x"].As<float>() + ribbon["width"].As<float>());
        EXPECT_GE(gap, close["width"].As<float>() / 3) << size << ": " << close.Dump() << " " << ribbon.Dump();
    }
}

}  // namespace
