/*
 * Builds the debug panel's lines, each a label and a row of buttons whose actions change game
 * state. The handlers hand their texts and actions to Line, which does the layout and wires the
 * clicks. A click runs its action first and then rewrites the labels of all lines under the same
 * parent, so labels are computed from current values and never stored.
 */
#include "frontend/debug/cheat_widgets.h"

#include "economy/boosters/boosters.h"
#include "economy/rewards/chest/daily_reward_manager.h"
#include "economy/shop/screen/shop_extras.h"
#include "engine/platform/clock.h"
#include "framework/components/small_components.h"
#include "frontend/debug/cheats_manager.h"
#include "gameplay/flow/manager/game_manager.h"
#include "minigames/base/mini_game_info.h"
#include "minigames/base/mini_game_progress.h"
#include "publisher/publisher.h"
#include "startup/config/global_variables.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo::Cheats {
namespace {

constexpr int CoinStep = 1'000'000;
constexpr int UsualMiniGameSpacing = 5;
constexpr Vec2 ButtonSize{210, 92};
constexpr float Gap = 14;

// Must sit on an object that has a Label. It asks its function for the text again whenever it is
// enabled, so values changed while the panel was hidden show up when it returns.
class LiveLabel : public Component {
public:
    explicit LiveLabel(std::function<std::string()> text) : text(std::move(text)) {}
    void Refresh() { object.Require<Label>().SetText(text()); }

private:
    void OnEnable() override { Refresh(); }

    std::function<std::string()> text;
};

void RefreshAll(Object& panel) {
    for (LiveLabel* label : panel.GetAllInChildren<LiveLabel>()) label->Refresh();
}

void ResetDaily() {
    // Makes it look as if the last reward was collected exactly one day ago.
    DailyRewardManager::Instance()->gate.SetLastCollectDate(Clock::Now() - TimeSpan::FromDays(1));
}

void OpenAllBoards() {
    // Slots count from 1 and stand for every fifth level, so slot 3 asks for the game at level 15.
    // Levels for which no game is found are skipped.
    for (int slot = 1; slot <= GlobalVariables::Instance().MiniGameLevelsLength(); ++slot)
        if (const MiniGameInfo* game = MiniGameInfo::At(slot * UsualMiniGameSpacing))
            MiniGameProgress::SetReached(*game, MiniGameInfo::DefaultLevelCount);
}

// Keeps only the pointer, so the text must outlive the label, as a string literal does.
std::function<std::string()> Fixed(const char* text) {
    return [text] { return text; };
}

}  // namespace

void Line(Object& line, std::function<std::string()> label, std::initializer_list<Action> actions) {
    Kit::ListRow(line, "Ground").Fill();
    // The room the label leaves free on its right: two buttons take 14 + 2 * 224 = 462.
    float right = Gap + float(actions.size()) * (ButtonSize.x + Gap);
    auto& shown = Kit::Text(line, "Label", "", Theme::Type::Plain(44).Aligned(TextAlign::Left))
                      .Fill({30, 0, right, 0})
                      .Root()
                      .Add<LiveLabel>(label);
    for (const Action& action : actions) {
        // Stepping down from that width places the buttons from left to right in the order of the
        // actions. With two, the centres lie 343 and 119 from the right edge, which leaves a gap
        // of 14 between them and after the last.
        right -= ButtonSize.x + Gap;
        Kit::Button(line, action.name, action.text, Theme::Tone::Blue)
            .Size(ButtonSize.x, ButtonSize.y)
            .At(Anchor::Right, -right - ButtonSize.x / 2)
            .OnClick(shown, [&line, run = action.run] {
                run();
                // A reset elsewhere on the panel changes what other lines show.
                RefreshAll(line.Parent() ? *line.Parent() : line);
            });
    }
}

void LevelCheatHandler(Object& line) {
    Line(line, [] { return fmt::format("Level {}", CheatsManager::GetCurrentLevel()); },
         {{"PreviousLevel", "-", [] { CheatsManager::AddLevel(-1); }},
          {"NextLevel", "+", [] { CheatsManager::AddLevel(1); }}});
}

void CoinsCheatHandler(Object& line) {
    Line(line, [] { return fmt::format("Coins {}", CheatsManager::GetCurrentCoins()); },
         {{"LessCoins", "-1M", [] { CheatsManager::AddCoins(-CoinStep); }},
          {"MoreCoins", "+1M", [] { CheatsManager::AddCoins(CoinStep); }}});
}

void BoostersCheatHandler(Object& line, GenericBoosterConfig& booster) {
    const auto add = [&booster](int amount) {
        // Taking away stops at 0, so the count is not pushed below it from here. The booster is
        // held by reference and must outlive the line.
        if (amount > 0 || booster.Count() > 0) booster.Add(amount, TransactionInfo::Cheat);
    };
    Line(line, [&booster] { return fmt::format("{} {}", booster.text, booster.Count()); },
         {{"LessBoosters", "-", [add] { add(-1); }}, {"MoreBoosters", "+", [add] { add(1); }}});
}

void DailyCheatsHandler(Object& line) {
    const auto resetBoosters = [] {
        std::ranges::for_each(Boosters::Instance().All(), &GenericBoosterConfig::ClearSave);
    };
    Line(line, Fixed("Reset"), {{"ResetDaily", "Daily", ResetDaily}, {"ResetBoosters", "Boosters", resetBoosters}});
}

void MinigamesCheatHandler(Object& line) {
    Line(line, Fixed("Mini-games"), {{"OpenBoards", "Open all", OpenAllBoards}});
}

void SkinsCheatHandler(Object& line) {
    // Added to the line itself, so that the component is there for as long as the buttons that
    // refer to it.
    auto& unlocker = line.Add<ItemUnLocker>();
    Line(line, Fixed("Skins"),
         {{"LockSkins", "Lock", [&unlocker] { unlocker.LockAllItems(); }},
          {"UnlockSkins", "Unlock", [&unlocker] { unlocker.UnlockAllItems(); }}});
}

void ScreenshotCheat(Object& line) {
    auto& maker = line.Add<ScreenshotMaker>();
    Line(line, Fixed("Screen"), {{"Screenshot", "Save", [&maker] {
                                      // Named at the click, not when the line is built, since the
                                      // active scene may have changed in between. The name must be
                                      // set before the shot is taken.
                                      maker.screenName = Use<Scenes>().ActiveName() + ".png";
                                      maker.MakeScreenshot();
                                  }}});
}

void TraceLevelCheat(Object& line) {
    Line(line, Fixed("Level's life"), {{"TraceLevel", "Log", [] {
                                            GameManager* game = GameManager::Instance();
                                            if (!game) return Publisher::Instance().ShowToast("Open a level first");
                                            // Pressing again finds the debugger already there, so
                                            // the level is not logged twice.
                                            game->object.GetOrAdd<ObjectStateDebugger>();
                                        }}});
}

void ReloadCheat(Object& line) {
    Line(line, Fixed("Level scene"), {{"Reload", "Reload", CheatsManager::Reload}});
}

}  // namespace Gonflo::Cheats
