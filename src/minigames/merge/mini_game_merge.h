#pragma once

#include "gameplay/balloons/balloon.h"
#include "minigames/base/mini_game_level.h"

namespace Gonflo {

class Rope2048;
class SpawnBalloons;

/// A balloon's size gives it a colour, and two of one colour merge into one of twice the value. The lock opens for a
/// single balloon that is worth all of it.
class MiniGameMerge : public MiniGameLevel {
public:
    void OnBalloonCreated(Balloon& balloon) override;

private:
    void Build() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnBalloonCreatedButDestroyed(Balloon*) override { wasHit = true; }

    void ReadBalloons(const Engine::Json& entries);
    int ValueOf(int colorId) const { return 1 << (firstPowerOfTwo + colorId); }
    void UpdateBalloonValue(Balloon& balloon) const { balloon.UpdateVolume(ValueOf(balloon.colorID)); }

    Engine::Ref<Rope2048> rope;
    Engine::Ref<SpawnBalloons> spawner;
    int firstPowerOfTwo = 1;
    int target = 0;
    /// A balloon was lost under the finger since the last frame.
    bool wasHit = false;
};

}  // namespace Gonflo
