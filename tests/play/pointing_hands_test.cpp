#include "play/play_test.h"

// The hands that point at what the player can do take turns: never more than one is on the screen, and each goes once
// the player has done what it points at, for good.
namespace {

using Testing::Json;

/// A hand's fingertip lies this far up and to the left of its middle, in pixels of a 540 wide screen.
constexpr float TipX = 31;
constexpr float TipY = 39;
/// A hand points at a button whose rectangle is at most this far from its fingertip.
constexpr float Reach = 40;
/// What closes the popups that the home screen opens by itself.
constexpr std::array WaysOut{"Close", "Claim", "Decline"};

class PointingHandsTest : public Testing::PlayTest {
protected:
    using PlayTest::CloseWhatOpens;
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
    std::string PointedAtNow() {
        const std::vector<std::string> pointed = PointedAt();
        return pointed.empty() ? "" : fmt::format("{}", fmt::join(pointed, ", "));
    }
    void LookAtMostOne(const std::string& moment) {
        const std::vector<std::string> pointed = PointedAt();
        EXPECT_LE(pointed.size(), 1u) << moment << ": hands point at " << fmt::format("{}", fmt::join(pointed, ", "));
    }
    /// Closes what the home screen opens by itself, the daily calendar's lesson included, looking at each.
    void CloseWhatOpens(const std::string& moment) {
        for (int step = 0; step < 12; ++step) {
            Wait(1.5f);
            LookAtMostOne(moment);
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

TEST_F(PointingHandsTest, NeverMoreThanOneOnTheScreen) {
    for (const int level : {8, 13, 30}) {
        const std::string at = fmt::format("at level {}, ", level);
        Boot({.cohort = "default", .level = level});
        CloseWhatOpens(at + "as the map opens");
        LookAtMostOne(at + "on the map");
        Tap("MiniGames");
        Wait(1);
        LookAtMostOne(at + "on the list of mini-games");
        Tap("Back");
        Wait(1);
        GoOnward();
        for (int look = 0; look < 8; ++look) {
            Wait(0.5f);
            LookAtMostOne(at + "in the level");
        }
    }
}

TEST_F(PointingHandsTest, EachGoesOnceItsActionIsDone) {
    Boot({.cohort = "default", .level = 8});
    CloseWhatOpens();
    EXPECT_EQ(PointedAtNow(), "Calendar");
    Tap("Calendar");
    CloseWhatOpens();

    // Each of these waits for the one before to go.
    EXPECT_EQ(PointedAtNow(), "DailyReward");
    Tap("DailyReward");
    Wait(1.5f);
    EXPECT_EQ(PointedAtNow(), "Spin");
    Tap("Spin");
    WaitForButton("Claim");
    Tap("Claim");
    Tap("Close");
    Wait(1.5f);

    EXPECT_EQ(PointedAtNow(), "MiniGames");
    Tap("MiniGames");
    Wait(1);
    // The list points at the game that is new; the way to the list is known from now on.
    EXPECT_EQ(PointedAtNow(), "PegBounce");
    Tap("Back");
    Wait(1.5f);

    EXPECT_EQ(PointedAtNow(), "SurvivalMode");
    Tap("SurvivalMode");
    Tap("Map");
    Wait(1.5f);
    EXPECT_EQ(PointedAtNow(), "");

    // They stay gone in the next run, and in the level's own way to the games.
    Boot({.cohort = "default"});
    Wait(1.5f);
    EXPECT_EQ(PointedAtNow(), "");
    GoOnward();
    Wait(1);
    EXPECT_TRUE(HasButton("MiniGamesBadge"));
    EXPECT_EQ(PointedAtNow(), "");

    // A game passed since brings the hands back, to it.
    Boot({.cohort = "default", .level = 11});
    CloseWhatOpens();
    EXPECT_EQ(PointedAtNow(), "MiniGames");
    GoOnward();
    Wait(1);
    EXPECT_EQ(PointedAtNow(), "MiniGamesBadge");
    Tap("MiniGamesBadge");
    Wait(1);
    EXPECT_EQ(PointedAtNow(), "PegBounce");
}

}  // namespace
