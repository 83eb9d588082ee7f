/*
 * Assembles an enemy in code: a kinematic body with a round collider, a spiked ball, an animated
 * face and a trail. The ordinary enemy and the mine both go through Dress, and differ in their
 * skin and in the staticEnemy flag. Dress hands the finished body and spikes to AddFace, which
 * adds the component that reads the enemy's state each frame and moves the pupils, brows and
 * spikes.
 */
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/layout_check.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/obstacles/piece_art.h"
#include "startup/config/constants.h"
#include "startup/config/global_variables.h"
#include "theme/materials.h"

using namespace Engine;

namespace Gonflo {
namespace {

// The collider is a little smaller than what is seen: the ball's radius is 1.6 / 2 = 0.8 in the
// visual's space, so 0.4 at half size, against 0.33 here.
constexpr float Radius = 0.33f;
constexpr float Mass = 0.4f;

// The rest is in the space of the visual, which is shown at half its size.
constexpr float BallDiameter = 1.6f;
constexpr int SpikeCount = 11;
constexpr float SpikeReach = 1.14f;
// Just in front of the ball, whose surface is at -0.8. A larger ball needs a face further out, or
// it sinks in.
constexpr float FaceZ = -0.85f;
constexpr Vec2 EyeAt{0.29f, 0};
constexpr float Gaze = 0.1f;
constexpr float SpinSpeed = 70;

// Appends copies of one spike, each turned by a further 360 / 11, about 32.7 degrees. The profile
// starts at 0.62, inside the ball's radius of 0.8, so no gap shows at the foot.
MeshPtr MakeSpikes() {
    const Vec2 profile[] = {{0.26f, 0.62f}, {0.04f, SpikeReach - 0.03f}, {0, SpikeReach}};
    const MeshPtr spike = Primitives::Lathe(profile, 6);
    auto spikes = std::make_shared<Mesh>();
    for (int i = 0; i < SpikeCount; ++i)
        spikes->Append(*spike, TRS({}, Euler(0, 0, 360.f * float(i) / SpikeCount), Vec3(1)));
    return spikes;
}

struct SharedMeshes {
    MeshPtr spikes = MakeSpikes();
};

/// Looks where the enemy is going, and panics as it is boxed in.
class EnemyFace : public Component {
public:
    // AddFace sets all four references; Update relies on them.
    Ref<Enemy> enemy;
    Ref<Object> spikes;
    Ref<Object> pupils;
    Ref<Object> brows;

private:
    void Update() override {
        if (!enemy->active) return;
        const float panic = enemy->StuckRatio();
        const Vec2 heading = Normalized(enemy->rigidbody2D->Velocity());
        // Eases towards the target instead of jumping: at 60 frames a second, each frame covers 12
        // / 60 = 0.2 of what is left. A static enemy has no heading, so its eyes sweep from side
        // to side about every 4.2 seconds.
        gaze = Lerp(gaze, enemy->staticEnemy ? Vec2(std::sin(Time::Now() * 1.5f), 0) : heading, 12 * Time::Delta());
        pupils->transform.SetLocalPosition2D(gaze * Gaze);
        // A negative height turns the brows upside down.
        brows->transform.SetLocalScale({1, panic > 0.4f ? -1 : 1, 1});
        // From 70 degrees a second when free to 70 * 9 = 630 at a stuck ratio of 1.
        if (!enemy->staticEnemy) spikes->transform.Rotate({0, 0, SpinSpeed * (1 + 8 * panic) * Time::Delta()});
    }

    Vec2 gaze;
};

void AddFace(Enemy& enemy, Object& spikes) {
    using namespace PieceArt;
    Object& root = enemy.body->AddChild("Face");
    root.transform.SetLocalPosition({0, 0, FaceZ});
    auto& face = root.Add<EnemyFace>();
    face.enemy = enemy;
    face.spikes = spikes;
    // Both pupils hang from one object, so a single move shifts the gaze.
    face.pupils = root.AddChild("Pupils");
    for (const float side : {-1.f, 1.f}) {
        const Vec2 at(side * EyeAt.x, EyeAt.y);
        AddShape(root, {0.54f, 0.6f}, {Color::White, BoxStyle::Round}, at);
        AddShape(*face.pupils, Vec2(0.27f), {Theme::Palette::Ink, BoxStyle::Round}, at, PieceOrder + 1);
    }
    face.brows = AddSprite(root, "pieces/brows", {1.24f, 0.42f}, {0, 0.31f}, PieceOrder + 2).object;
}

}  // namespace

Enemy& Enemy::Build(Object& root) {
    auto& enemy = root.Add<Enemy>();
    Dress(enemy, GlobalVariables::Instance().enemyMat1);
    return enemy;
}

Enemy& Enemy::BuildMine(Object& root) {
    auto& mine = root.Add<Enemy>();
    mine.staticEnemy = true;
    Dress(mine, Theme::Materials::Glossy(Theme::Palette::Red));
    return mine;
}

// Also dresses the subclasses. The enemy must already be on its root, and the body has to exist
// before AddFace, which hangs the face on it.
void Enemy::Dress(Enemy& enemy, MaterialPtr skin) {
    Object& root = enemy.object;
    root.SetLayer(LayersInt::ENEMY);
    enemy.rigidbody2D = root.Add<Rigidbody2D>(BodyType::Kinematic);
    enemy.rigidbody2D->SetMass(Mass);
    enemy.rigidbody2D->SetGravityScale(0);
    enemy.rigidbody2D->SetConstraints({.freezeRotation = true});
    enemy.circleCollider2D = root.Add<CircleCollider2D>(Radius);
    enemy.SetMoving(false);

    enemy.body = root.AddChild("Body");
    enemy.body->transform.SetLocalScale(RestScale);
    Object& ball = enemy.body->AddChild("Ball");
    ball.transform.SetLocalScale(BallDiameter);
    ball.Add<MeshRenderer>(Primitives::Sphere(), skin);
    Object& spikes = enemy.body->AddChild("Spikes");
    spikes.Add<MeshRenderer>(Use<SharedMeshes>().spikes, skin).castShadows = false;
    AddFace(enemy, spikes);
    // What the player reads over the room keeps clear of it; its trail is no part of it. It bounces about among the
    // room's pieces and numbers by design.
    enemy.body->Add<LaidOutFace>().what = "the enemy";
    enemy.body->Add<DeclaredOverlap>().amongTheScene = true;

    enemy.trail = root.AddChild("Trail").Add<TrailRenderer>();
    enemy.trail->transform.SetLocalPosition({0, 0, 0.2f});
    enemy.trail->style.startWidth = 2 * Radius;
    enemy.trail->style.startColor = Color::Clear;
}

}  // namespace Gonflo
