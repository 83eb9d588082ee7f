#pragma once

#include "engine/physics/colliders.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/flow/level_test.h"
#include "gameplay/flow/room/level.h"

namespace Testing {

/// A level of one room, made of the pieces under test.
class PieceTest : public LevelTest {
protected:
    /// Enters the first level, with a room of that description in place of its own; play has not started.
    void Enter(std::string_view room, std::string_view configuration = "{}");
    /// The same, and starts play.
    void Play(std::string_view room, std::string_view configuration = "{}");
    /// A released balloon of that value, at a point of the room.
    Gonflo::Balloon& Float(Engine::Vec2 at, float scale, int value);
    /// Puts the finger on a point of the room and leaves it there.
    void Press(Engine::Vec2 at);

    static Gonflo::Level& Room() { return *Game().currentGameLevel; }
    /// The wall that a point of the room lies in, if any.
    static const Engine::Collider2D* WallAt(Engine::Vec2 at);
    /// Where a transform stands in the room.
    static Engine::Vec2 InRoom(const Engine::Transform& transform);
    template <class T>
    static T& Piece(int index = 0) {
        return *Room().object.GetAllInChildren<T>(Engine::Search::IncludeInactive).at(index);
    }
};

}  // namespace Testing
