#pragma once

#include <optional>

#include "engine/core/json.h"
#include "gameplay/flow/room/level.h"
#include "gameplay/rooms/room_shell.h"
#include "minigames/base/mini_game_info.h"

namespace Engine {
struct Gesture;
class WorldText;
}  // namespace Engine

namespace Gonflo {

class Balloon;
class BubbleInfo;
class LevelProgressBar;
class Portion;

/// A mini-game: a level of one room with rules of its own. This base shows its instruction, hands it the finger, ends
/// it exactly once and saves its progress.
///
/// `Build` (asleep) -> `Awake` -> the game manager's start -> `Start` -> the first touch -> `OnStart` ->
/// `DoSuccess` or `DoGameOver` -> `OnRevived`. An override of `Awake`, `Start` or `Update` calls the base's first.
class MiniGameLevel : public Level {
public:
    enum class Moves {
        /// As many as the saga level gives.
        OfLevel,
        Ten,
        /// The counter is hidden, and holds ten.
        Hidden,
    };
    enum class Win {
        AtOnce,
        /// As when a room's lock breaks, which also reports the room as complete.
        ThroughRoom,
    };

    // The rules, which `Build` sets.
    /// The finger inflates balloons. Otherwise it goes to `OnFingerDown` and `OnFingerUp`.
    bool useBalloonManager = false;
    bool usePreBoosters = false;
    /// Whether a loss is followed by the continue screen.
    bool offersContinue = true;
    /// Whether the finger still reaches `OnFingerDown` and `OnFingerUp` once the game is lost.
    bool hearsTouchWhenLost = false;
    Moves moves = Moves::Hidden;
    Win win = Win::AtOnce;
    /// From `DoGameOver` to the game-over screen, in unscaled seconds.
    float lossDelay = 0.5f;
    /// What the instruction points at, in the world.
    Engine::Vec2 bubbleInfoPosition{0, 0};
    /// Takes the place of the instruction's "{0}".
    std::optional<int> bubbleNumber;

    /// Makes `Game` the template of the catalogue's game of that name.
    template <std::derived_from<MiniGameLevel> Game>
    static void Register(std::string_view name) {
        Register(name, [](Engine::Object& root) -> MiniGameLevel& { return root.Add<Game>(); });
    }
    /// Null unless the room in play is a mini-game.
    static MiniGameLevel* Current();
    /// How many times the player has gone round the list of mini-games.
    static int GetMiniGameLevelLoop();

    const MiniGameInfo& Info() const { return *info; }
    bool IsWon() const { return isSuccess; }
    bool IsLost() const { return isGameOver; }
    /// Play has started, and the game is neither won nor lost.
    bool IsPlaying() const;

    /// Both do nothing once the game is won, or while it is lost.
    void DoSuccess();
    void DoGameOver();
    /// A balloon was released or placed.
    virtual void OnBalloonCreated(Balloon&) {}
    /// From 0 to 1, for the progress bar.
    virtual float GetProgression() const { return 0; }

    /// After the game manager, whose start would overwrite the moves and the colours.
    int ExecutionOrder() const override { return 20; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    // For `Build`.
    /// The usual room, with this game's backdrop. Add a lock before it.
    void AddShell(const RoomShell::Options& options = {});
    /// The "pieces" of `description`, if it has any: those of a room file, and loose boxes.
    static Gonflo::Portion& AddPieces(Engine::Object& parent, const Engine::Json& description);
    /// It follows `GetProgression` from the start of play.
    void AddProgressBar();
    /// A line of text over the room.
    Engine::WorldText& AddGoalLabel();

    /// Whether the player chose a numbered level, which is then always built the same.
    static bool HasNumberedLevels();
    /// Seeds the shared generator: by the numbered level, or else by the time.
    static void SeedRandom();
    /// Seeds, and gives the numbered level's entry of the game's "boards", or else any of them.
    const Engine::Json& ChooseBoard() const;
    /// `DoSuccess` does this by itself.
    void SaveMinigameProgression() const;

    /// Shrinks it over a second, and then deactivates it.
    static void ShrinkAway(Engine::Object& leaving, float scale);
    /// Shrinks the loose boxes away: all of them, as every win does, or those that can be seen.
    void RemoveBoxes() const;
    void RemoveBoxesInView() const;

    /// Shows one more instruction until the first touch.
    BubbleInfo& ShowBubble(std::string text, Engine::Vec2 position, std::optional<int> number = {});
    /// The base subscribes at the start of play and at a revive, and unsubscribes at either end.
    void SubscribeTouch();
    void UnsubscribeTouch();
    /// Where the finger is, in the plane of play.
    static Engine::Vec2 ToWorld(const Engine::Gesture& gesture);
    /// How many pixels of the screen one unit of that plane covers.
    static float PixelsPerUnit();

private:
    static void Register(std::string_view name, MiniGameLevel& (*add)(Engine::Object&));

    /// Sets the rules and dresses the sleeping object.
    virtual void Build() = 0;
    /// Once, at the first touch. That touch then goes on to the three below.
    virtual void OnStart() {}
    /// Once a touch, before its first `OnFingerDown`.
    virtual void OnFingerLanded(const Engine::Gesture&) {}
    /// In every frame that the finger is down.
    virtual void OnFingerDown(const Engine::Gesture&) {}
    virtual void OnFingerUp(const Engine::Gesture&) {}
    /// The balloon under the finger was lost; null when it burst as it began. Its moves are yet to be taken.
    virtual void OnBalloonCreatedButDestroyed(Balloon*) {}
    /// Just after the game manager is told of a win, and just before it is told of a loss.
    virtual void OnWon() {}
    virtual void OnLost() {}
    /// The player goes on after a loss: make the board playable again. The game manager resumes after this.
    virtual void OnRevived() {}

    void ListenToLevel();
    void PrepareMoves() const;
    void HideBubbles();
    void OnGameHasStarted(bool started);
    void OnRevive(bool success);
    void AnnounceWin();

    const MiniGameInfo* info = nullptr;
    Engine::Ref<LevelProgressBar> progressBar;
    Engine::Ref<Engine::Object> bubbleCanvas;
    bool hasStarted = false;
    bool isSuccess = false;
    bool isGameOver = false;
    bool onTouchDown = false;
};

}  // namespace Gonflo
