#pragma once

#include "framework/utility/singleton_mb.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace Engine

namespace Gonflo {

class GoalPanel;

/// Owns the moves left in the level, and decides when the lock may be skipped for a video. It is on the root of a
/// canvas, which is also where flying coins go.
class CanvasMove : public Framework::SingletonMB<CanvasMove> {
public:
    /// At this many moves or fewer, `onLowMove` is raised.
    static constexpr int LowMoves = 6;
    /// Far more than play can earn: it keeps a wild remote value from overflowing the count, or the coins it pays.
    static constexpr int MostMoves = 9999;

    /// The top bar hands these three over, and the two destinations below, when the scene comes in.
    Engine::Ref<Engine::Label> textNumberOfMove;
    Engine::Ref<Engine::Label> fallingText;
    Engine::Ref<Engine::CanvasGroup> fallingTextCanvasGroup;

    Engine::Ref<Engine::Canvas> canvas;
    /// A free marker, centred on the canvas: move it to where coins should start flying.
    Engine::Ref<Engine::RectTransform> coinUIStartPos;
    /// Where coins fly to, and where the moves left at a win fly from.
    Engine::Ref<Engine::RectTransform> CoinDestinationSagaMap;
    Engine::Ref<Engine::RectTransform> MoveDestinationSagaMap;

    /// Closed: the last move went while a lock still stood, and releases take nothing more.
    bool isGameOver = false;

    static CanvasMove& Build(Engine::Object& root);

    int NumberOfMove() const { return numberOfMove; }
    /// Stores from 0 to `MostMoves`. A count above 0 reopens a closed counter.
    void SetNumberOfMove(int moves);
    /// `withFadeOut` is for the start of a level, whose goal stays up until play starts.
    void Init(int moves, bool withFadeOut, bool fromRevive);
    /// `lockValue` is what the lock still asks, or -1 when this use must not close the counter.
    void UseXMove(int numOfMoveUsed, float lockValue);
    /// False in a timed level that counts no moves.
    static bool CountsMoves();

    void UpdateGoalText(int value);
    void CheckPadlock();

private:
    void Start() override;
    Engine::Routine COUseXMove(int count);
    void ShowLoss(int difference);
    bool DeservesPadlockOffer() const;
    void OnLockDecrementStart();

    Engine::Ref<GoalPanel> goalPanel;
    int numberOfMove = 0;
    float currentLockValue = 10;
};

}  // namespace Gonflo
