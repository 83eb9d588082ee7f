#pragma once

#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "gameplay/balloons/balloon_manager.h"
#include "gameplay/balloons/qz_pool_manager.h"
#include "gameplay/flow/level_test.h"
#include "gameplay/locks/rope_base.h"
#include "startup/config/constants.h"

namespace Testing {

/// A level in play, without enemies, whose first lock is too big to break by chance.
class BalloonFixture : public LevelTest {
protected:
    using Vec2 = Engine::Vec2;
    static constexpr int LockValue = 1000;
    static constexpr int StartMoves = 10;

    void Play(std::string_view configuration = "{}", int level = 1) {
        EnterLevel(level, configuration);
        StartPlay();
        for (Gonflo::Level* room : Game().Rooms()) room->DisableAllEnemies();
        Lock().Init(LockValue);
        Moves().SetNumberOfMove(StartMoves);
    }

    static Gonflo::BalloonManager& Manager() { return *Gonflo::BalloonManager::Instance(); }
    static Gonflo::QZPoolManager& Pools() { return Gonflo::QZPoolManager::Instance(); }
    static Gonflo::RopeBase& Lock() { return *Manager().CurrentRope(); }
    static int MovesUsed() { return StartMoves - Moves().NumberOfMove(); }
    static int Paid() { return LockValue - Lock().value; }

    /// Points count from the middle of the room in play.
    static Vec2 OnScreen(Vec2 point) {
        return Engine::Camera::Main()->WorldToScreenPoint(
            Game().currentGameLevel->transform.TransformPoint({point, 0}));
    }
    /// Leaves the finger down, and gives the balloon under it.
    Gonflo::Balloon* Press(Vec2 point, float seconds) {
        Engine::Input::PressFinger(OnScreen(point));
        RunSeconds(seconds);
        return Manager().CurrentBalloon();
    }
    void Lift() {
        Engine::Input::LiftFinger();
        RunFrames(2);
    }
    Gonflo::Balloon& Blow(Vec2 point, float seconds) {
        const Engine::Ref<Gonflo::Balloon> balloon = Press(point, seconds);
        Lift();
        return *balloon;
    }

    /// A weightless balloon that is in play and bound to the lock.
    static Gonflo::Balloon& Place(Vec2 point, float scale, int value) {
        Gonflo::Balloon& balloon = Pools().SpawnBalloon({point, 0}, scale);
        balloon.UpdateVolume(value);
        balloon.SaveRadius(Gonflo::BalloonManager::StartRadius, scale);
        balloon.SetRope(&Lock(), false);
        Manager().AddBalloons({&balloon});
        return balloon;
    }
    static Engine::Collider2D& AddBox(Vec2 center, Vec2 size, int layer = Gonflo::LayersInt::WALL) {
        Engine::Object& box = Engine::Object::Create("Box");
        box.SetLayer(layer);
        box.transform.SetPosition2D(center);
        return box.Add<Engine::BoxCollider2D>(size);
    }
};

}  // namespace Testing
