#pragma once

#include <functional>
#include <vector>

#include "engine/core/core.h"
#include "gameplay/locks/lock_material.h"

namespace Engine {
class Joint2D;
class Rigidbody2D;
class WorldText;
}  // namespace Engine

namespace Gonflo {

class LockInGame;
class RopePart;

/// How balloons pay into a lock: a main lock takes a whole value at once, and a balloon drains into the others.
enum class ERopeType { MAIN, BAR, TUBE, CHEST, ENEMY_BLOCK };

/// The numbered lock that closes a room. Its count runs down towards the value still to pay, and it breaks at 0.
class RopeBase : public Engine::Component {
public:
    ERopeType eRopeType = ERopeType::MAIN;
    /// The most that a balloon drains into it in one step.
    int decreaseSpeed = 1;
    /// Still to pay; below zero once overpaid.
    int value = 0;
    /// The template's value is final.
    bool forceValue = false;
    /// The count shown.
    float nextValue = 0;
    /// Its value is the room's goal.
    bool isMainRope = true;
    /// It counts, and can end the game.
    bool active = false;
    bool opened = false;

    /// A touch starts a balloon only inside `RoomOutline`.
    bool checkInsidePolygon = true;
    /// From left to right.
    std::vector<Engine::Ref<Engine::Object>> ropePoints;
    Engine::Ref<Engine::Object> levelBottomRight;
    Engine::Ref<Engine::Object> levelBottomLeft;

    /// Those that are cut when it breaks.
    std::vector<Engine::Ref<Engine::Joint2D>> joints;
    Engine::Ref<Engine::WorldText> text;
    /// The padlock; may be null.
    Engine::Ref<LockInGame> lockInGame;
    Engine::Color normalTextColor = Engine::Color::Black;
    Engine::Color decreaseTextColor = Engine::Color::White;

    /// Takes `newValue` unless it is negative or the value is forced, then starts over.
    void Init(int newValue);
    /// Shows the value and closes the lock.
    void DOStart();
    /// Pays that amount in.
    virtual void UpdateValue(int newValue);
    /// The count shown.
    int GetCurrentValue() const;
    /// Loses the level if the lock still stands; for when no move is left.
    void CheckGameOver();
    virtual void BreakRope();
    /// The locks of the room in play hear the revive answer by themselves.
    void OnRevive(bool success);
    void UpdateMaterial(bool gold);
    /// The rope and the room's two bottom corners, in the world.
    void RoomOutline(std::vector<Engine::Vec2>& outline) const;

protected:
    /// How fast the count runs in the first room, in units a second.
    static constexpr float CountSpeed = 20;
    /// From the start step until the level has set the value, in unscaled seconds.
    static constexpr float StartDelay = 0.1f;

    void Awake() override;
    void Update() override;
    virtual void OnLockDecrementStart() {}
    virtual void OnLockDecrementEnd() {}

    /// Calls `DOStart`, and then `then`, once the level has had time to set the value.
    void StartShortly(std::function<void()> then = {});
    /// Moves the count one frame towards the value at `speed` and shows it. False when it was there already.
    bool RunCount(float speed);
    /// The frame step of a lock that ticks in every frame of its count.
    void TickDown(float speed);
    /// Accepts only a payment of the whole value.
    void PayAtOnce(int amount);
    void ShowCount(int count);
    void HideOnceFallen();
    void PlaySuccessSound();

    static float RoomZoom();
    /// The level is neither won nor lost.
    static bool IsLevelOpen();
    static bool IsOutOfMoves();
    static bool IsBalloonInflating();

    bool isDecrementing = false;

private:
    void EndDecrementOnceLanded();
    Engine::Routine DropPieces();

    std::vector<Engine::Ref<RopePart>> ropeParts;
    /// The falling pieces, once it has broken.
    std::vector<Engine::Ref<Engine::Rigidbody2D>> rigidbodies2D;
};

}  // namespace Gonflo
