/*
 * Holds the part of `MiniGameLevel` that builds and dresses a game. `Register` stores a factory,
 * which adds the game, gives it its `info` and runs its `Build`, where the protected helpers are
 * meant to be called. `Start` comes later and sets the moves, the sky and the first instruction,
 * which stays until a touch or the start of play. Board and random numbers both hang on
 * `SeedRandom`, so the order of draws matters.
 */
#include "engine/input/gestures.h"
#include "engine/text/world_text.h"
#include "engine/ui/canvas/canvas.h"
#include "framework/utility/qz_resources.h"
#include "frontend/screens/top_bar/top_border_handler.h"
#include "frontend/widgets/scenes/canvas_background.h"
#include "gameplay/bubbles/bubble_info.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/moves/canvas_move.h"
#include "gameplay/rooms/piece_kinds.h"
#include "gameplay/rooms/room_layout.h"
#include "gameplay/rooms/room_loader.h"
#include "gameplay/surfaces/game_background.h"
#include "minigames/base/level_progress_bar.h"
#include "minigames/base/loose_box.h"
#include "minigames/base/mini_game_level.h"
#include "minigames/base/portion.h"
#include "startup/config/ab_test_handler.h"
#include "startup/config/global_variables.h"
#include "theme/materials.h"
#include "theme/typography.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int FixedMoves = 10;
constexpr float BubbleDelay = 0.25f;
constexpr Vec2 BubbleSize{600, 190};
/// Under the room, since the HUD fills the sky above it.
constexpr float GoalLabelY = -7.6f;

constexpr std::int64_t SeedStep = 42;
constexpr std::int64_t FirstSeed = 42000;

}  // namespace

void MiniGameLevel::Register(std::string_view name, MiniGameLevel& (*add)(Object&)) {
    const std::string path =
        fmt::format("{}{}{}", GlobalVariables::AllMiniGameLevelsFolder, GlobalVariables::MiniGamesPathPrefix, name);
    // The factory runs long after this call, so it keeps a string of its own; the view might by
    // then point at nothing.
    QZResources::Register<Level>(path, [name = std::string(name), add](Object& root) -> Level& {
        MiniGameLevel& game = add(root);
        // Must come before `Build`, since helpers such as `AddShell` and `ChooseBoard` read
        // through `info`, which is null until here.
        game.info = &MiniGameInfo::Named(name);
        game.isMiniGame = true;
        game.ListenToLevel();
        game.Build();
        return game;
    });
}

void MiniGameLevel::AddShell(const RoomShell::Options& options) {
    RoomLoader::Furnish(*this, Json::Object(), options);
    if (background->bg) background->bg->SetMaterial(Theme::Materials::Flat(info->backdrop));
}

Portion& MiniGameLevel::AddPieces(Object& parent, const Json& description) {
    if (const Json* pieces = description.Find("pieces")) {
        for (const Json& entry : pieces->Items()) {
            if (entry["kind"] == "box")
                LooseBox::BuildOne(Pieces::Place(parent, entry), entry);
            else
                Pieces::Add(parent, entry);
        }
    }
    // Added even when there are no pieces, so the caller gets one in either case, and after them,
    // so they are already in place.
    return parent.Add<Portion>();
}

void MiniGameLevel::AddProgressBar() {
    // The bar is optional: without this call `progressBar` stays null, which the other methods
    // test for.
    progressBar = LevelProgressBar::Build(object.AddChild("ProgressBar"));
}

WorldText& MiniGameLevel::AddGoalLabel() {
    Object& label = object.AddChild("Goal");
    label.transform.SetLocalPosition2D({0, GoalLabelY});
    auto& text = label.Add<WorldText>("", Theme::Type::Outlined(0.62f));
    text.FitInto({RoomLayout::InnerWidth, 0});
    return text;
}

bool MiniGameLevel::HasNumberedLevels() {
    return ABTestHandlerSO::Instance().MINIGAMES_GRID;
}

void MiniGameLevel::SeedRandom() {
    // Numbered level 3 gives 3 * 42 + 42000 = 42126 in every run, and so the same board. Otherwise
    // the clock decides: 1.5 seconds give 63000.
    const std::int64_t seed = HasNumberedLevels()
                                  ? GlobalVariables::Instance().miniGameLevelIndex * SeedStep + FirstSeed
                                  : std::int64_t(double(Time::Now()) * 1000 * SeedStep);
    // The cast keeps the lower 32 bits, so a large value wraps round instead of failing.
    Random::Shared().Seed(std::uint32_t(seed));
}

const Json& MiniGameLevel::ChooseBoard() const {
    SeedRandom();
    const std::vector<Json>& boards = info->content["boards"].Items();
    // Drawn even for a numbered level, which then ignores it. The draw moves the shared generator
    // on by one step, so skipping it would change whatever such a level draws afterwards. The list
    // must not be empty.
    const Json& drawn = Random::Shared().Pick(boards);
    if (!HasNumberedLevels()) return drawn;
    // The index may come from another game with more boards, so it is brought into the range of
    // this list. The result points into `info` and is not a copy.
    return boards[Wrap(GlobalVariables::Instance().miniGameLevelIndex, int(boards.size()))];
}

void MiniGameLevel::Start() {
    PrepareMoves();
    if (const Engine::Object* skyObject = GlobalVariables::Instance().levelSky.Get().Get())
        if (auto* sky = skyObject->Get<CanvasBackground>()) sky->SetColor(info->skyTop, info->skyBottom);
    ShowBubble(info->bubbleText, bubbleInfoPosition, bubbleNumber);
    // Listens to the start of a touch by itself, apart from `SubscribeTouch`, which begins only
    // once play has started.
    Use<Gestures>().touchStart.Subscribe(*this, [this](const Gesture&) { HideBubbles(); });
}

void MiniGameLevel::PrepareMoves() const {
    if (moves == Moves::OfLevel) return;
    if (CanvasMove* counter = CanvasMove::Instance()) counter->Init(FixedMoves, false, false);
    // Set in both directions: `Ten` shows the counter again if it was hidden before.
    if (TopBorderHandler* bar = TopBorderHandler::Instance()) bar->movesCounter->SetActive(moves != Moves::Hidden);
}

BubbleInfo& MiniGameLevel::ShowBubble(std::string text, Vec2 position, std::optional<int> number) {
    // The first bubble makes the canvas and later ones share it, which lets `HideBubbles` find
    // them all in one place.
    if (!bubbleCanvas) bubbleCanvas = BubbleInfo::CreateCanvasForBubbleInfo(&object).object;
    // `text` is moved from inside the callback, so it must not be read after this call.
    BubbleInfo& bubble = Instantiate("Bubble" + info->name, bubbleCanvas, [&](Object& root) -> BubbleInfo& {
        return BubbleInfo::Build(root, std::move(text));
    });
    bubble.ShowBubble(Vec3(position, 0), BubbleDelay, {.number = number, .size = BubbleSize});
    return bubble;
}

void MiniGameLevel::HideBubbles() {
    // Runs at the first touch and again at the start of play. Dropping the subscription first
    // makes the repeat harmless, and the canvas is missing if no bubble was ever shown.
    Use<Gestures>().touchStart.Unsubscribe(*this);
    if (!bubbleCanvas) return;
    for (BubbleInfo* bubble : bubbleCanvas->GetAllInChildren<BubbleInfo>()) bubble->HideBubble(false);
}

}  // namespace Gonflo
