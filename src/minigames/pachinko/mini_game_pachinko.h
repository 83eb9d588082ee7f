#pragma once

#include "gameplay/balloons/balloon.h"
#include "minigames/base/mini_game_level.h"

namespace Gonflo {

class PachinkoPortion;

/// Each released balloon bursts into small ones, which rise through the pins. Fill every numbered pit with them.
class MiniGamePachinko : public MiniGameLevel {
public:
    /// What each piece is worth when a balloon of that value has room for so many.
    static std::vector<int> SplitValue(int value, int places);

    const PachinkoPortion& Portion() const { return *portion; }
    /// Whether every piece has gone or come to rest.
    bool IsCalm() const;

    void OnBalloonCreated(Balloon& balloon) override;

private:
    void Build() override;
    void Start() override;
    void Update() override;

    std::vector<Engine::Vec3> PlacesInside(const Balloon& balloon) const;
    void SplitBalloon(Balloon& balloon);

    Engine::Ref<PachinkoPortion> portion;
    std::vector<BalloonHandle> pieces;
    float lastBalloonTime = 0;
};

}  // namespace Gonflo
