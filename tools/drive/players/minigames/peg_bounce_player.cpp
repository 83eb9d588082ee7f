#include "drive/players/minigames/peg_bounce_player.h"

#include "engine/physics/colliders.h"
#include "engine/physics/physics_2d.h"
#include "gameplay/rooms/room_layout.h"
#include "minigames/peg_bounce/balloon_peg_bounce.h"
#include "minigames/peg_bounce/peg_bounce_portion.h"

using namespace Engine;
using namespace Gonflo;

namespace Drive {
namespace {

constexpr int AimFrames = 20;
constexpr float AimStep = 0.5f;
constexpr float FingerDistance = 7;
constexpr int MostSteps = 600;
/// A step is cut into this many, to find where in it the ball strikes.
constexpr int Slices = 8;
/// Each bounce magnifies an error, so what comes after it counts this much less.
constexpr float Trust = 0.75f;
constexpr float Radius = BalloonPegBounce::Diameter / 2;

struct Peg {
    Vec2 position;
    float reach;
    /// Below 0 for a post, which never pops.
    int value;
};

/// Gives whether it was moving into that surface.
bool Bounce(Vec2& velocity, Vec2 normal) {
    const float approach = glm::dot(velocity, normal);
    if (approach < 0) velocity -= normal * approach * (1 + BalloonPegBounce::Bounciness);
    return approach < 0;
}

}  // namespace

float PegBouncePlayer::WorthOfShot(float heading) const {
    std::vector<Peg> pegs;
    for (const Balloon* peg : game->Pegs())
        pegs.push_back({peg->transform.Position2D(), peg->Scale() / 2 + Radius, peg->balloonValue});
    for (const auto* post : game->GetCurrentPortion().object.GetAllInChildren<CircleCollider2D>())
        pegs.push_back({post->transform.Position2D(), post->Radius() + Radius, -1});

    const float seconds = Time::FixedDelta();
    const Vec2 pull = Physics2D::Gravity() * BalloonPegBounce::GravityScale * seconds;
    Vec2 ball = PegBouncePortion::LauncherAt;
    Vec2 velocity = DirectionAt(heading) * MiniGamePegBounce::PlayerBallSpeed;
    float worth = 0, trust = 1;
    for (int slice = 0; slice < MostSteps * Slices && ball.y > RoomLayout::FloorY; ++slice) {
        if (slice % Slices == 0) velocity += pull;
        ball += velocity * (seconds / Slices);
        if (std::abs(ball.x) > RoomLayout::HalfWidth - Radius) Bounce(velocity, {-Sign(ball.x), 0});
        for (Peg& peg : pegs) {
            const Vec2 away = ball - peg.position;
            if (peg.value == 0 || SquaredLength(away) > peg.reach * peg.reach || !Bounce(velocity, Normalized(away)))
                continue;
            if (peg.value-- > 0) worth += trust;
            trust *= Trust;
        }
    }
    return worth;
}

void PegBouncePlayer::Act() {
    if (!game->IsLoaded()) return;
    std::vector<float> worths;
    for (float heading = 0; heading >= -180; heading -= AimStep) worths.push_back(WorthOfShot(heading));

    // An aim counts with its neighbours, to allow for a shaky hand.
    const auto around = [&](int i) { return worths[i - 1] + 2 * worths[i] + worths[i + 1]; };
    int best = 1;
    for (int i = 2; i + 1 < int(worths.size()); ++i)
        if (around(i) > around(best)) best = i;

    const Vec2 way = DirectionAt(-AimStep * float(best)) / Vec2(MiniGamePegBounce::SidewaysWeight, 1);
    Press(PegBouncePortion::LauncherAt + way * FingerDistance);
    Wait(AimFrames);
    Lift();
}

}  // namespace Drive
