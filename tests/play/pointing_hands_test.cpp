#include <set>

#include "play/play_test.h"

// Each hand that points at what the player can do shows by its own rule, whatever the others do, and several may point
// at once.
namespace {

using Testing::Json;

/// A hand's fingertip lies this far up and to the left of its middle, in pixels of a 540 wide screen.
constexpr float TipX = 31;
constexpr float TipY = 39;
/// A hand points at the nearest button whose rectangle is at most this far from its fingertip, as the tip of a hand
/// that is not turned would lie: the hand on a tab at the foot of the screen is turned, and its tip lies further off.
constexpr float Reach = 60;
/// What closes the popups that the home screen opens by itself.
constexpr std::array WaysOut{"Close", "Claim", "Decline"};
constexpr const char* SurvivalPointerKey = "SurvivalButtonTutorialUIRoot";

class PointingHandsTest : public Testing::PlayTest {
protected:
    /// For each hand on the screen, the name of the button that it points at, or "nothing".
    std::vector<std::string> PointedAt() {
        const Json boxes = Do("layout")["boxes"];
        // A button with nothing drawn of its own, as a lesson's hole is, is a point.
        std::vector<Json> buttons;
        for (const Json& box : boxes.Items())
            if (box["kind"] == "button") buttons.push_back(box);
        const Json state = State();
        for (const Json& button : state["buttons"].Items())
            buttons.push_back(Json::Object(
                {{"what", button["name"]}, {"x", button["x"]}, {"y", button["y"]}, {"width", 0}, {"height", 0}}));
        std::vector<std::string> pointed;
        for (const Json& hand : boxes.Items()) {
            if (hand["what"] != "icons/hand") continue;
            const float x = hand["x"].As<float>() + hand["width"].As<float>() / 2 - TipX;
            const float y = hand["y"].As<float>() + hand["height"].As<float>() / 2 - TipY;
            std::string nearest = "nothing";
            float nearestGap = Reach;
            for (const Json& button : buttons) {
                const float left = button["x"].As<float>(), top = button["y"].As<float>();
                const float dx = std::max({left - x, 0.f, x - left - button["width"].As<float>()});
                const float dy = std::max({top - y, 0.f, y - top - button["height"].As<float>()});
                // The later of two that are as near is drawn over the other.
                if (const float gap = std::hypot(dx, dy); gap <= nearestGap) {
                    nearestGap = gap;
                    nearest = button["what"].As<std::string>();
                }
            }
            pointed.push_back(nearest);
        }
        return pointed;
    }
    std::set<std::string> Pointed() {
        const std::vector<std::string> pointed = PointedAt();
        return {pointed.begin(), pointed.end()};
    }
    bool PointsAt(const std::string& name) { return Pointed().contains(name); }
    /// Closes what the home screen opens by itself, and the daily calendar's lesson.
    void CloseWhatOpens() {
        for (int step = 0; step < 12; ++step) {
            Wait(1.5f);
            const Json buttons = State()["buttons"];
            const auto way = std::ranges::find_if(WaysOut, [this](const char* name) { return HasButton(name); });
            if (way != WaysOut.end())
                Tap(*way);
            else if (buttons.Items().size() == 1 && buttons.Items().front()["name"] == "Calendar")
                Tap("Calendar");
            else
                return;
        }
    }
};

TEST_F(PointingHandsTest, SeveralPointAtOnceAndOpeningTheListOfGamesLeavesTheirWayPointedAt) {
    // A save from before holds when the list was last opened; the hands pay it no heed.
    Boot({.cohort = "default", .level = 8, .prefs = R"({"MINIGAME_LIST_SEEN": 5})"});
    CloseWhatOpens();
    const std::set<std::string> pointed = Pointed();
    for (const char* target : {"DailyReward", "MiniGames", "SurvivalMode"})
        EXPECT_TRUE(pointed.contains(target)) << target << " among " << fmt::format("{}", fmt::join(pointed, ", "));
    // The survival pointer counts as shown as soon as it is, pressed or not.
    EXPECT_EQ(Pref(SurvivalPointerKey), Json(1));

    Tap("MiniGames");
    Wait(1);
    EXPECT_TRUE(PointsAt("PegBounce"));
    Tap("Back");
    Wait(1.5f);
    // No game of the list has been opened yet, so the way to the list is still pointed out.
    EXPECT_TRUE(PointsAt("MiniGames"));

    // In the next run the survival pointer is gone, never pressed; the ways to the games are still pointed out.
    Boot({.cohort = "default"});
    CloseWhatOpens();
    EXPECT_FALSE(PointsAt("SurvivalMode"));
    EXPECT_TRUE(PointsAt("MiniGames"));
    GoOnward();
    Wait(1);
    EXPECT_TRUE(PointsAt("MiniGamesBadge"));
    EXPECT_TRUE(Pref("MINIGAME_LIST_SEEN") == Json(5)) << "the key is left as the save had it";
}

TEST_F(PointingHandsTest, TheWaysToTheGamesArePointedOutByTheGameOpenedLast) {
    // The map's hand waits for the first game ever opened; the level's, for the game passed last.
    struct Case {
        int level;
        int opened;
        bool onTheMap;
        bool inTheLevel;
    };
    for (const Case& c : {Case{8, 0, true, true}, Case{8, 5, false, false}, Case{11, 5, false, true}}) {
        SCOPED_TRACE(fmt::format("level {}, games opened up to level {}", c.level, c.opened));
        Boot({.cohort = "default", .level = c.level, .prefs = fmt::format(R"({{"MINIGAME_LEVEL": {}}})", c.opened)});
        CloseWhatOpens();
        EXPECT_TRUE(HasButton("MiniGames"));
        EXPECT_EQ(PointsAt("MiniGames"), c.onTheMap);
        GoOnward();
        Wait(1);
        EXPECT_TRUE(HasButton("MiniGamesBadge"));
        EXPECT_EQ(PointsAt("MiniGamesBadge"), c.inTheLevel);
    }
}

}  // namespace
