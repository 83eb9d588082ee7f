#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "economy/currency/currency_manager.h"
#include "engine/render/image/sprite.h"
#include "engine/tween/tween.h"
#include "framework/forward.h"
#include "framework/injection/injectable.h"
#include "gameplay/flow/manager/i_game_manager.h"
#include "gameplay/flow/room/level_end.h"

namespace Engine {
class Image;
}

namespace Gonflo {

class CanvasBackground;
class IncrementalConfig;
class Level;
class RopeEndChest;
struct LevelProgression;

/// Runs one level: builds its stack of rooms, starts play, climbs from room to room, and ends in a win or a loss.
///
/// Each room is `LevelZoomCoef` times as large as the one below. After a climb the world is scaled back, so the room in
/// play always has scale 1 and z 0, though not y 0.
struct LevelPlan;

class GameManager : public IGameManager, public Framework::Injectable {
public:
    static constexpr float LevelZoomCoef = 2;
    static constexpr float ClimbSeconds = 3;
    /// The reason that a lock gives for a loss.
    static constexpr const char* NoMoreMove = "NO MORE MOVE";

    /// The room in play. During a climb, the one being climbed to; in the end room, still the last one.
    Engine::Ref<Level> currentGameLevel;
    /// Null when the level has no end room.
    Engine::Ref<LevelEnd> levelEnd;
    /// The lock of the last room has broken.
    bool isLastLevelPortion = false;

    // Counted by others for the room's analytics, which reset them.
    int boosterSteelNumberOfUse = 0;
    int boosterShrinkNumberOfUse = 0;
    int boosterFreezeNumberOfUse = 0;
    int coinsEarnedInPortion = 0;
    int numberOfBalloons = 0;
    int numberOfExplodeBalloons = 0;
    int numberOfEnemyKilled = 0;
    int totalNumberOfBalloons = 0;

    /// Optional: the sky that the level colours and keeps behind its rooms.
    Engine::Ref<CanvasBackground> canvasBackground;

    /// The rooms become siblings of `root`.
    static GameManager& Build(Engine::Object& root);

    /// Null outside the level scene. It is set before the rooms wake.
    static Engine::Ref<GameManager> Instance();
    /// Raised at each win. It lasts for the run.
    static Engine::Event<>& OnSuccessLevel();
    /// Losses since the last win, across scene loads.
    static int& GameOverCount();
    /// The saved number of tries of the current level.
    static int NumberOfTry();
    static void SetNumberOfTry(int tries);
    /// The replayed level, or else the current one.
    static int GetLoadedLevel();
    static bool IsLoadedLevelHard();
    /// Whether the loaded level takes the choke-point values of the moves difficulty.
    static bool IsChokePoint();
    static int MovesOnRevive();
    static IncrementalConfig& MovesIncrementalConfig();

    Framework::UIFrame& UIFrame() const { return *uiFrame; }

    /// Bottom first.
    const std::vector<Engine::Ref<Level>>& Rooms() const { return levels; }
    int GetRoomsCount() const { return int(levels.size()); }
    /// Locks broken so far: the index of the room in play, and the number of rooms once the last lock is gone.
    int CurrentLevelIndex() const { return currentLevelIndex; }
    /// The index of `currentGameLevel`.
    int GetCurrentLevelIndex() const { return GetLevelIndex(currentGameLevel); }
    /// `CurrentLevelIndex` for a room that is not in the stack.
    int GetLevelIndex(const Level* room) const;
    Level* GetCurrentLevel() const { return currentGameLevel; }
    /// Null in the first room.
    Level* GetPreviousLevel() const;
    Level* GetFirstLevel() const;
    float GetLevelHeight() const;
    /// What a balloon's value is multiplied by: 1, 2, 4 and so on, by `CurrentLevelIndex`.
    float GetCurrentLevelZoom() const;
    /// Null unless the cohort has one.
    const LevelProgression* CustomProgression() const { return customProgression.get(); }
    /// The camera is climbing to the next room.
    bool InTransition() const { return inTransition; }
    /// While the camera comes down from the top room at the start of a level.
    bool InOpeningPan() const { return inOpeningPan; }

    void ONStart() override;
    /// The lock of the room in play has broken.
    void OnTransitionStep();
    /// The chest has opened: the camera stops following the balloons.
    void StopCamera();
    /// Acts once, however often it is called.
    void OnSuccess() override;
    void OnGameOver(const std::string& reason = {}) override;
    /// The answer to the revive offer.
    void OnRevive(bool success);
    /// The win screen has closed.
    void OnLevelEndScreenClosed();
    /// The level-end chest has paid: its reset, the stars and the level's advance are saved with the payment.
    void SaveChestWithLevelEnd();
    /// The end room's chest has opened and paid its coins, which wins the level unless the chest popup follows: the
    /// win is saved with them, as a replay would find the same chest shut and pay it again.
    void OnEndChestOpened();

    void FreezeEnemies();
    void UnFreezeEnemies();
    void UpdateSky(const Engine::Sprite& picture);
    void OnClickSurvivalModeButton();
    void OnClickExitSurvivalModeButton();

    /// A room reports its own activation.
    void AnalyticsNewProgressionEventStart();

    void Inject(Framework::Injector& in) override;
    /// After the camera rig, whose start the opening pan builds on, and the other services of the scene.
    int ExecutionOrder() const override { return 10; }

private:
    enum class PortionStatus { Skip, Start, Complete, Fail };

    /// How far the camera sees while a room is played.
    static constexpr float FarClip = 100;
    static constexpr float SkyDistance = 90;
    static constexpr float ShadowDistance = 50;

    // The start of the level, and each frame.
    void Awake() override;
    void BecomeInstance();
    void Start() override;
    void Update() override;
    void SetColors(int increment) override;
    void WatchConnection();
    void StopWatchingConnection();
    void PrepareMode();
    void OnFirstTouch();
    void StopWaitingForTouch();
    void OnIncrementalMoveUp();
    void FadeNumbersOutOfTheRoom();
    void ForceReload();

    // The opening pan.
    void PlayIntroPan();
    void ZoomOntoFirstRoom();
    void HurryIntroPan();
    void SetViewDistance(float farClip, float skyDistance, float shadowDistance);
    /// The rooms that wait above give way to the sky.
    void HideRoomsAbove(int index, float seconds);

    // Construction.
    void InstantiateLevel();
    void SpawnAllPortions(const LevelPlan& plan);
    /// `linked`, when there is one, builds the room in place of its file at `path`.
    Level& SpawnRoom(const std::string& path, Engine::Vec3 position, const Engine::Template<Level>& linked = {});
    void SpawnEndRoom(int levelNumber);
    void MakeCurrentLevelHard();
    void InitNumberOfMove();

    // The climb and the end room.
    bool OnTransitionStepSuccess();
    void StartClimb();
    void OnClimbStart();
    void OnClimbEnd();
    void ScaleWorldBack();
    void OnTransitionFinalStepSuccess();
    void AimCameraAtEndRoom();
    void RaiseLastFloor();
    void FollowBalloonsInEndRoom();
    std::optional<float> CullUnseenBalloons();
    RopeEndChest* EndChest() const;

    // Winning and losing.
    void DOSuccessLogic();
    /// Whether the chest popup, rather than the win itself, settles the end room's chest.
    bool ChestPopupFollows() const;
    void OpenChestPopup();
    void ChestClaimNSpawnNSuccessLogic();
    /// Once, at the first payment of the level's end: the chest's remainder, the stars and the win, in one save.
    void SaveLevelEnd();
    void SpawnNSuccessLogic();
    void ShowWinScreen();
    Engine::Routine PlayFXSuccess();
    void DOGameover(const std::string& reason);
    void OnLevelSkipped() override;

    // Analytics.
    void ReportPortion(PortionStatus status);
    void ResetRoomCounters();
    std::string GetAnalyticsString(int isStart) const;

    Framework::UIFrame* uiFrame = nullptr;
    Framework::SignalHub* signalHub = nullptr;

    Engine::Ref<Engine::Image> skyPicture;
    std::shared_ptr<LevelProgression> customProgression;
    std::vector<Engine::Ref<Level>> levels;
    int currentLevelIndex = 0;
    bool inTransition = false;

    Engine::Tween cameraTweenMove;
    Engine::Tween cameraTweenScale;
    float introPanSpeed = 1;
    bool inOpeningPan = false;
    /// What the camera does in the end room; nothing before it is reached, and once the camera has stopped.
    std::optional<LevelEnd::CameraType> endRoomCamera;

    int nbStarsToSpawn = 0;
    /// The stars, saved with the level's end and shown once they have flown.
    std::optional<CurrencyManager::HeldCoins> heldStars;
    bool levelEndSaved = false;
    int coinsEarnedSAVE = 0;
    int reviveCount = 0;
    float portionTime = 0;
    bool isDisconnected = false;
};

}  // namespace Gonflo
