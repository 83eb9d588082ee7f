#pragma once

#include "engine/core/math/math.h"
#include "engine/core/ref.h"

namespace Drive {

class Driver;

/// Plays one kind of game by touches. It reads only what the screen shows, and changes nothing but through the finger.
/// Points are in the world's plane of play.
class Player {
public:
    explicit Player(Driver& driver) : driver(driver) {}
    virtual ~Player() = default;

    /// Makes the next move, or lets a frame pass. It is called again and again until the game is over, and the finger
    /// may stay down in between.
    virtual void Act() = 0;

    /// Whether the level has been neither won, lost nor left.
    static bool IsOpen();

protected:
    void Wait(int frames = 1);
    /// These three run one frame.
    void Press(Engine::Vec2 point);
    void Drag(Engine::Vec2 point);
    void Lift();
    /// Runs one frame too. The finger moves as far over the screen as that offset is long there.
    void DragBy(Engine::Vec2 offset);
    void Tap(Engine::Vec2 point);

    /// Whether the point is on the screen, with no interface over it.
    static bool CanTouch(Engine::Vec2 point);
    static Engine::Vec2 ToScreen(Engine::Vec2 point);

    Driver& driver;
};

/// A player of one kind of game, which it follows by a weak handle.
template <class Game>
class GamePlayer : public Player {
public:
    GamePlayer(Driver& driver, Game& game) : Player(driver), game(game) {}

protected:
    Engine::Ref<Game> game;
};

}  // namespace Drive
