#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/physics_2d.h"
#include "framework/injection/injectable.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon_color_queue.h"

namespace Engine {
struct Gesture;
}  // namespace Engine

namespace Gonflo {

class RopeBase;
class Surface;

/// Turns the player's finger into balloons, and keeps the list of those in play. Each level scene has one.
class BalloonManager : public Engine::Component, public Framework::Injectable {
public:
    /// The scale of a new balloon.
    static constexpr float StartRadius = 0.5f;
    /// The most balloons in play at once. A gate that would make more makes fewer, so that no room, however its gates
    /// multiply, can slow the game to a halt.
    static constexpr int MostInPlay = 150;

    /// While set no touch is handled, and a balloon under the finger goes back to its pool.
    bool pauseGameplay = false;
    /// Counts only with the pre-level booster switch.
    float inflateSpeedMult = 1;
    BalloonColorQueue colorQueue;

    /// The template, which listens to the level-completed event by itself.
    static BalloonManager& Build(Engine::Object& root);
    /// Null outside a level.
    static BalloonManager* Instance();
    /// Raised in the physics step in which play starts.
    static Engine::Event<>& OnGameStart();

    // What the level's flow calls.
    /// When the scene starts, after the rooms are built and the camera is placed.
    void DOStart();
    /// When play starts. May be called again.
    void OnStart();
    void OnRevive();
    void OnLevelComplete(int level, bool win, int score);
    /// Closes the room whose lock has broken, and pauses.
    void KillLevel();
    /// Opens the room that has just become current. Beyond the last one it only calls `onStart`.
    void UpdateLevel(std::function<void()> onStart = {});
    /// Finds the current room's main lock, unless it has one.
    void UpdateCurrentRope();
    void SubscribeTouch();
    void UnsubscribeTouch();

    bool IsGameInPause() const { return pauseGameplay; }
    void PauseGameplay(bool pause) { pauseGameplay = pause; }
    /// As the last physics step saw it.
    bool GameHasStarted() const { return gameHasStarted; }
    RopeBase* CurrentRope() const { return currentRope.Get(); }

    // The balloons in play.
    /// The one under the finger, or null.
    Balloon* CurrentBalloon() const { return currentBalloon; }
    bool IsBalloonInflating() const { return currentBalloon && currentBalloon->isInflating; }
    int BallsCount() const;
    /// How many more balloons may come into play.
    int RoomForMore() const { return std::max(MostInPlay - BallsCount(), 0); }
    /// The oldest first.
    std::vector<Balloon*> GetBalloons() const;
    /// How far up the screen the balloons in play reach: the top of the highest, as a share of the screen's height
    /// from its bottom; 0 when there is none.
    float HighestOnScreen() const;
    /// Whether a balloon in play reaches that high on the screen, given as in `HighestOnScreen`; false outside a level.
    static bool AnyReaches(float share);
    /// Adds those that are not in the list yet.
    void AddBalloons(const std::vector<Balloon*>& added);
    /// Takes it out of the list and says so, but leaves its object alone.
    void RemoveBalloon(Balloon& balloon);
    /// An enemy hit the balloon under the finger: flash, splat and lost moves. `Balloon::Explode(true)` calls it.
    void OnEnemyCollision();
    /// Releases a bomb's burst of balloons.
    void ExploidBombBalloon(Engine::Vec3 position, float factor);

    /// In 2 s the lock may end the game, unless there are moves by then. An earlier deadline stands.
    void CheckGameOverOnLastBalloon();
    /// The same after `timeToWait`, in place of any other deadline.
    void CheckGameOverOnLastBalloon(float timeToWait);

    /// The value of that scale in the first room.
    static int GetBalloonValue(float scaleX);
    /// The value to show for the balloon under the finger, given the value of its size. A squeezed balloon trembles,
    /// so a change against its trend is ignored while it is small, and turns the trend once it is not.
    int TryCalculateBaloonValue(int value);
    /// The growth of a new balloon's scale in a second.
    float SetCurrentInflateSpeed() const;
    static Engine::MaterialPtr GetTransparentBalloonMaterial();
    /// The sorting order for the next splat.
    int GetSplatOrder(bool increment);
    static bool IsFeverMode();
    static bool IsBombMode();

    void Inject(Framework::Injector& in) override;

private:
    /// However hard a balloon is squeezed.
    static constexpr float SmallestRadius = 0.1f;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

    // The touch.
    void OnFingerDown(const Engine::Gesture& gesture);
    /// False when the touch is to be tried again in the next frame.
    bool HandleNewTouch(const Engine::Gesture& gesture);
    bool TryInflate();
    bool IsInsideRoom(Engine::Vec2 point) const;
    void BurstOnForbiddenSurface();
    void HandleAddBalloon();
    /// Gives it the skin, in that gradient where gradients are on, and returns its material.
    Engine::MaterialPtr Dress(Balloon& balloon, const Engine::MaterialPtr& gradient) const;
    void MakeSeeThrough(Balloon& balloon) const;

    // The inflation.
    void InflatingBalloon();
    void FitBetweenContacts();
    void UpdateCurrentValue();
    /// What a value of the first room is worth in the current one.
    static int InCurrentRoom(float value);
    const Surface* SurfaceAt(Engine::Vec3 point);
    void CheckSurfaces();
    void MoveCurrentBalloon(const Engine::Gesture& gesture);
    void HandleHaptic();
    void StopInflateHaptic();

    // The release.
    void OnFingerUp();
    void Release(Balloon& balloon);
    static void SendUp(Balloon& balloon, float speed, float gravityScale);
    void PutInPlay(Balloon& balloon);
    void RewardRelease(const Balloon& balloon) const;
    void SetMaterialColorForBalloon(Balloon& balloon);
    void DeselectMaterialForCurrentBalloon(Balloon& balloon) const;
    void CheckBalloonsAround(Balloon& balloon);
    static void TrackBalloonFinished(int value, bool success);
    void OnBalloonTouchedRope(Balloon* balloon);
    Engine::Routine NudgeLooseBalloons();
    static bool IsLastMove();
    void UseMove() const;

    // Losses and rooms.
    void DestroyBalloon();
    void ChargeEnemyHit();
    void GrantRoomMoves();
    void RaiseFloor();
    void OnClimbFinished();
    void LiftWhatTheFloorLeftBelow();
    void RunLastBalloonCheck();

    // Fever and bomb shots.
    void ShotFeverBalloon();
    void ShotBombBalloon();
    /// Returns the material that it was given.
    Engine::MaterialPtr Launch(Balloon& balloon, int value, const Engine::MaterialPtr& gradient, float speed);

    Framework::SignalHub* signalHub = nullptr;
    float maxRadius = 6.9f;
    Engine::Ref<RopeBase> currentRope;
    std::vector<BalloonHandle> balloons;
    bool gameHasStarted = false;
    int splatOrderInLayer = 0;
    bool checkGameOver = false;
    float lastBalloonTimer = 0;

    /// The finger that is down has had its answer.
    bool onTouchDown = false;
    bool paidForbiddenTouch = false;
    Engine::Vec3 startPos;
    Engine::Vec2 gestureDeltaPositionLerp;
    float fingerSpeedRatio = 1;

    BalloonHandle currentBalloon;
    /// Its opaque material, while it shows the see-through one.
    Engine::MaterialPtr currentMaterial;
    float currentRadius = StartRadius;
    float currentInflateSpeed = 0;
    bool tooLarge = false;
    bool ballonScaleUp = true;
    int lastBalloonValue = -1;
    bool isInflateHapticPlaying = false;
    double lastHapticPulse = 0;

    float lastFeverShotTime = 0;
    float lastBombShotTime = 0;
    int shootedFevers = 0;

    /// Reused by every query, so that a step allocates nothing.
    std::vector<Engine::Hit2D> hits;
    std::vector<Engine::Collider2D*> overlaps;
};

}  // namespace Gonflo
