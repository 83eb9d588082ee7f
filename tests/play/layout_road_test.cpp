#include <cmath>
#include <set>

#include "play/play_test.h"
#include "play/reach_faults.h"

// What a new player sees at rest along the road of the first twenty levels, by touches, under every cohort and at
// five shapes of phone: each level's start once its pan ends, each room once its climb ends, play in progress, the
// win screen as it settles, every screen between one level and the next, a loss, the map with the popups of its
// queue, and what each of the map's own buttons opens. Nothing that a player reads may collide with anything else,
// nor be cut by an edge, and nothing that takes a touch may lie under the banner. Each cohort at each shape is a case
// of its own, so that they run side by side.
namespace {

using Testing::Json;

constexpr int LastLevel = 20;
/// The level that is lost once on the way: the offer to go on, the lost screen and a retry.
constexpr int LostLevel = 5;
constexpr float GlanceSeconds = 0.25f;
/// What the camera shows reads as at rest while it moves less than this share of its height in a glance.
constexpr float StillDrift = 0.05f;
/// Glances at a screen that offers no way on before its only button is taken for one, as a tutorial's hand shows.
constexpr int GlancesOfPatience = 8;
constexpr int MostGlances = 2400;
/// Enough to spend the moves of a level or to let its clock run out.
constexpr int MostSquanderedTaps = 400;

/// The most modest first, as the scripted player's own, and a reward taken as it is.
/// Out of energy, the free refill comes first: closing it leads nowhere.
const std::vector<std::string> WaysOn = {
    "RechargeWithVideo", "Decline", "Close", "Continue", "Next", "Start", "Retry", "Play", "Claim"};

/// The shapes of phone: the common tall one, a taller and narrower one, a squat one, a small one and a tablet's.
const std::vector<std::string> Sizes = {"540x960", "450x1050", "720x960", "414x896", "768x1024"};
/// Every file of content/cohorts.
const std::vector<std::string> Cohorts = {"default",
                                          "ads_and_offers",
                                          "lives_and_energy",
                                          "carousel_and_lucky_wheel",
                                          "mini_games_map_and_daily_chest",
                                          "fever_and_dioramas",
                                          "bombs_and_lessons",
                                          "timed",
                                          "testers"};
/// Buttons of the map that lead into play rather than open something on it.
const std::vector<std::string> IntoPlay = {"Play", "Level ", "MiniGame "};

/// How what the map opens is closed again, in this order where it has a button for it: a close or back button, the
/// map's tab on another page, the gear of the settings drawer. The back key where it has none.
const std::vector<std::string> WaysBack = {"Close", "Back", "Map", "Settings"};

using Road = std::tuple<std::string, std::string>;

class LayoutRoadTest : public Testing::PlayTest, public testing::WithParamInterface<Road> {
protected:
    std::string Cohort() const { return std::get<0>(GetParam()); }
    std::string Size() const { return std::get<1>(GetParam()); }

    /// Whether the camera stood still between the two glances, or drifted so little that the player reads what it
    /// shows as at rest: as it trails the balloons draining into the chest.
    static bool IsStill(const Json& before, const Json& now) {
        if (before.IsNull() || now.IsNull()) return before == now;
        const float height = now["height"].As<float>();
        const float drift =
            std::hypot(now["x"].As<float>() - before["x"].As<float>(), now["y"].As<float>() - before["y"].As<float>());
        return height == before["height"].As<float>() && drift < height * StillDrift;
    }

    /// Notes each new fault with the moment, the level and the screens that it was seen with. What a player sees at
    /// rest lasts: a fault counts when the glance before saw it too, and one in the scene when the camera stood still
    /// meanwhile, since while it pans or climbs the rooms scroll under the canvas by design.
    Json Look(const std::string& moment) {
        Json state = State();
        const bool isStill = IsStill(lastCamera, state["camera"]);
        lastCamera = state["camera"];
        std::set<std::string> lasting;
        for (const std::string& fault : Testing::LayoutAndReachFaults(Do("layout"), Size())) {
            if (!isStill && fault.find("in the scene") != std::string::npos) continue;
            lasting.insert(fault);
            if (!before.contains(fault)) continue;
            if (!seen.insert(fault).second) continue;
            ADD_FAILURE() << "under " << Cohort() << " at " << Size() << ", " << moment << " (level " << level
                          << ", scene " << state["scene"].Dump() << ", screens " << state["screens"].Dump()
                          << "): " << fault;
        }
        before = std::move(lasting);
        return state;
    }

    Json Glance(const std::string& moment) {
        Wait(GlanceSeconds);
        return Look(moment);
    }

    void Watch(const std::string& moment, float seconds) {
        for (float waited = 0; waited < seconds; waited += GlanceSeconds) Glance(moment);
    }

    static std::string PhaseIn(const Json& state) {
        return state["level"].IsNull() ? "" : state["level"]["phase"].As<std::string>();
    }
    static std::vector<std::string> ButtonsIn(const Json& state) {
        std::vector<std::string> names;
        for (const Json& button : state["buttons"].Items()) names.push_back(button["name"].As<std::string>());
        return names;
    }
    static std::optional<std::string> WayOnIn(const std::vector<std::string>& buttons) {
        for (const std::string& way : WaysOn)
            if (std::ranges::count(buttons, way)) return way;
        return std::nullopt;
    }

    /// Taps a way on once the screen's buttons have stood still for a glance, so that each screen is seen settled,
    /// and the only button of a screen that offers none once that screen has waited a while with it. Whether to tap is
    /// asked of `stop` first.
    void PassScreens(const std::string& moment, const std::function<bool(const Json&)>& stop) {
        std::vector<std::string> before;
        Json screensBefore;
        int idle = 0;
        for (int glance = 0; glance < MostGlances; ++glance) {
            const Json state = Glance(moment);
            if (stop(state)) return;
            const std::vector<std::string> buttons = ButtonsIn(state);
            const bool isSettled = buttons == before && state["screens"] == screensBefore;
            before = buttons;
            screensBefore = state["screens"];
            if (!isSettled) {
                idle = 0;
                continue;
            }
            if (IsTheMap(state) && OpenTheMapsButtons(buttons)) {
                before.clear();
                continue;
            }
            if (const auto way = WayOnIn(buttons)) {
                // It may have gone since the glance.
                Try("tap " + *way);
                before.clear();
            } else if (!state["screens"].Items().empty() && buttons.size() == 1 && buttons.front() != "Home" &&
                       ++idle >= GlancesOfPatience) {
                // The level's own way out is no screen's way on: a banner that waits offers no button at all.
                Try("tap " + buttons.front());
                idle = 0;
            }
        }
        throw std::runtime_error("Found no way on from " + moment + "\n" + State().Dump());
    }

    /// The map at rest, with no popup over it.
    static bool IsTheMap(const Json& state) {
        return state["level"].IsNull() && state["screens"].Items().empty() &&
               std::ranges::count(ButtonsIn(state), "Play") && state["scene"].As<int>() != LevelScene;
    }

    /// Opens each of the map's buttons that has not been opened yet, looks at what it shows, and closes it again.
    /// Whether it opened any.
    bool OpenTheMapsButtons(const std::vector<std::string>& buttons) {
        bool opened = false;
        for (const std::string& button : buttons) {
            const bool leadsIntoPlay =
                std::ranges::any_of(IntoPlay, [&](const std::string& start) { return button.starts_with(start); });
            if (leadsIntoPlay || !openedOnTheMap.insert(button).second) continue;
            if (Try("tap " + button).Has("error")) continue;
            opened = true;
            const std::string moment = "what the map's " + button + " opens";
            Watch(moment, 1);
            for (int glance = 0; !IsTheMap(Glance(moment)); ++glance) {
                if (glance >= GlancesOfPatience)
                    throw std::runtime_error("Found no way back to the map from " + moment + "\n" + State().Dump());
                const std::vector<std::string> open = ButtonsIn(State());
                const auto way = std::ranges::find_if(
                    WaysBack, [&](const std::string& name) { return std::ranges::count(open, name) > 0; });
                // A lesson that points at one button alone leaves no other way.
                if (way == WaysBack.end() && open.size() == 1)
                    Try("tap " + open.front());
                else
                    Try(way == WaysBack.end() ? "back" : "tap " + *way);
            }
        }
        return opened;
    }

    /// Through the screens that follow a level, to the next level's start once its pan has ended.
    void ReachTheLevel() {
        Json camera;
        PassScreens(fmt::format("the way to level {}", level), [&](const Json& state) {
            // A first level whose lesson starts it at once waits for no touch.
            const std::string phase = PhaseIn(state);
            const bool isReady = (phase == "waiting" || phase == "playing") && !WayOnIn(ButtonsIn(state));
            const bool isStill = isReady && state["camera"] == camera;
            camera = state["camera"];
            return isStill;
        });
        Watch(fmt::format("the start of level {}", level), 1);
    }

    /// The scripted player plays a quarter of a second at a time, and the screen is looked at after each.
    std::string PlayOut() {
        PassScreens(fmt::format("level {} in play", level), [&](const Json& state) {
            const std::string phase = PhaseIn(state);
            if (phase == "won" || phase == "lost" || phase.empty()) return true;
            Do("playfor 0.25");
            return false;
        });
        return Phase();
    }

    /// Squanders the level on balloons that are worth next to nothing, its moves or its clock, until it offers to go
    /// on; then declines and tries again.
    void Lose() {
        for (int tap = 0; tap < MostSquanderedTaps; ++tap) {
            const Json state = State();
            const std::vector<std::string> buttons = ButtonsIn(state);
            const std::string phase = PhaseIn(state);
            if (phase != "waiting" && phase != "playing") break;
            if (std::ranges::count(buttons, "Decline") || std::ranges::count(buttons, "Retry")) break;
            Hold(float(150 + tap % 6 * 48), 640, 0.1f);
            Glance("squandering the level");
        }
        PassScreens("the loss", [&](const Json& state) {
            const std::vector<std::string> buttons = ButtonsIn(state);
            // Where the clock runs out the offer to go on restarts the level itself.
            if (std::ranges::count(buttons, "Retry") || std::ranges::count(buttons, "Decline")) sawTheLoss = true;
            return PhaseIn(state) == "waiting";
        });
        EXPECT_TRUE(sawTheLoss) << "no lost screen";
        ReachTheLevel();
    }

    std::set<std::string> seen;
    std::set<std::string> openedOnTheMap;
    /// What the glance before saw.
    std::set<std::string> before;
    Json lastCamera;
    int level = 1;
    bool sawTheLoss = false;
};

TEST_P(LayoutRoadTest, HoldsAlongTheRoadOfTheFirstLevels) {
    Launch({.cohort = Cohort(), .size = Size()});
    for (; level <= LastLevel; ++level) {
        ASSERT_NO_FATAL_FAILURE(ReachTheLevel());
        ASSERT_EQ(LevelState()["number"].As<int>(), level);
        if (level == LostLevel) {
            ASSERT_NO_FATAL_FAILURE(Lose());
        }
        for (int tries = 0; PlayOut() != "won"; ++tries) {
            ASSERT_LT(tries, 3) << "level " << level << " was lost again and again";
            ASSERT_NO_FATAL_FAILURE(ReachTheLevel());
        }
        Watch(fmt::format("the win of level {}", level), 2);
    }
}

/// Every cohort at every size. The sanitizers' build runs the game several times slower, and what they look for shows
/// along the road at any size: there each cohort takes one size in turn, so that every size is still played.
std::vector<Road> Roads() {
    std::vector<Road> roads;
    for (std::size_t cohort = 0; cohort < Cohorts.size(); ++cohort)
        for (std::size_t size = 0; size < Sizes.size(); ++size)
#ifdef __SANITIZE_ADDRESS__
            if (size == cohort % Sizes.size())
#endif
                roads.emplace_back(Cohorts[cohort], Sizes[size]);
    return roads;
}

INSTANTIATE_TEST_SUITE_P(, LayoutRoadTest, testing::ValuesIn(Roads()), [](const testing::TestParamInfo<Road>& info) {
    std::string size = std::get<1>(info.param);
    std::ranges::replace(size, 'x', '_');
    return std::get<0>(info.param) + "_" + size;
});

}  // namespace
