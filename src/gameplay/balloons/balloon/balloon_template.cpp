#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/render.h"
#include "engine/text/world_text.h"
#include "engine/tween/animator.h"
#include "engine/tween/ease.h"
#include "engine/ui/layout_check.h"
#include "framework/components/follow_scale_of.h"
#include "framework/injection/auto_injector.h"
#include "gameplay/balloons/balloon.h"
#include "gameplay/balloons/balloon/balloon_clips.h"
#include "gameplay/balloons/balloon/balloon_halo.h"
#include "gameplay/balloons/balloon/balloon_jelly.h"
#include "geometry/curves/curve_authoring.h"
#include "geometry/spawning/bezier_point_spawner.h"
#include "startup/config/ab_test_handler.h"
#include "theme/typography.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr int TrailOrder = 200;
constexpr int SkinOrder = 210;
constexpr int DecalOrder = 211;
/// Over the skin, which would veil the number while it is see-through.
constexpr int TextOrder = 212;

/// Before its share of the balloon: enough that the smallest balloon's number, at its largest share, reads at about
/// 9 dp on a phone 360 dp wide.
constexpr float TextSize = 0.22f;
constexpr float TextWidth = 0.36f;
/// With it a balloon rolls along what it meets; without it, it slides.
constexpr float RollingFriction = 2;

void AddDecal(Object& skin, const char* art) {
    Object& decal = skin.AddChild("Decal");
    decal.transform.SetLocalPosition({0, 0, -0.5f});
    decal.Add<SpriteRenderer>(Sprite(art), Vec2(1)).sortingOrder = DecalOrder;
}

Object& AddTrail(Object& root, float width, Color color) {
    auto& trail = root.AddChild("Trail").Add<TrailRenderer>();
    trail.sortingOrder = TrailOrder;
    trail.seconds = 0.22f;
    trail.style = {.startWidth = width, .endWidth = 0, .startColor = color, .endColor = color.WithAlpha(0)};
    // The trail is drawn in world units, and would stay as thin as it began while the balloon swells.
    auto& follower = trail.object.Add<FollowScaleOf>();
    follower.followed = root;
    follower.followingTrail = trail;
    return trail.object;
}

/// A breath of air as the balloon appears.
ParticleSystem& AddPuff(Object& root) {
    auto& puff = root.AddChild("Puff").Add<ParticleSystem>(ParticleSettings{
        .duration = 0.1f,
        .bursts = {{0, 7}},
        .radius = 0.4f,
        .lifetime = {0.2f, 0.3f},
        .speed = {2.5f, 4.f},
        .size = {0.12f, 0.2f},
        .drag = 6,
        .sizeOverLife = AnimationCurve::Linear({{0, 1}, {1, 0}}),
    });
    puff.sortingOrder = TrailOrder;
    return puff;
}

/// Tells the Pachinko board where to put the pieces when it splits the balloon.
void AddPointSpawner(Object& root) {
    Object& outline = root.AddChild("Outline");
    auto& spawner = outline.Add<BezierPointSpawner>();
    spawner.bezierPath = CurveAuthoring::AddCircle(outline, 0.5f);
    spawner.gridType = GRID_TYPE::SUNFLOWER;
}

}  // namespace

Balloon& Balloon::Build(Object& root, Look look) {
    // Pools and bombs make balloons all through a level, long after the scene was injected.
    root.Add<Framework::AutoInjector>();
    Balloon& balloon = root.Add<Balloon>();
    balloon.look = look;
    balloon.body = root.Add<Rigidbody2D>();
    balloon.circleCollider = root.Add<CircleCollider2D>(0.5f);
    const bool rolls = ABTestHandlerSO::Instance().ballRotation.RotatingBall;
    balloon.circleCollider->SetMaterial({.friction = rolls ? RollingFriction : 0, .bounciness = 0.12f});

    // Depth, wobble and clips each scale an object of their own, so that none undoes another.
    balloon.child = root.AddChild("Child");
    Object& jelly = balloon.child->AddChild("Jelly");
    Object& skin = jelly.AddChild("Skin");
    root.Add<BalloonJelly>(jelly);
    balloon.bounce = skin.Add<Animator>();
    BalloonClips::AddAll(*balloon.bounce);
    balloon.renderers.emplace_back(skin.Add<MeshRenderer>())->sortingOrder = SkinOrder;

    balloon.textParent = skin.AddChild("TextParent");
    balloon.text = balloon.textParent->AddChild("Value").Add<WorldText>("", Theme::Type::Outlined(TextSize), TextOrder);
    balloon.text->lift = 0.51f;
    balloon.text->FitInto({TextWidth, 0});
    // The number's size goes by the balloon's, small as that may leave it on the smallest balloon.
    balloon.text->object.Add<RuledTextSize>().holderScale = [&balloon] { return TextScaleFor(balloon.shownAtScale); };
    // A balloon floats through the room's gates and into its lock: its number passes over the pieces by design.
    balloon.textParent->Add<DeclaredOverlap>().amongTheScene = true;

    switch (look) {
        case Look::Pearl: AddDecal(skin, "balloons/pearl"); break;
        case Look::Candy: AddDecal(skin, "balloons/candy"); break;
        case Look::Fever: balloon.trail = AddTrail(root, 0.7f, Color::White.WithAlpha(0.75f)); break;
        case Look::Bomb:
            balloon.IsBomb = true;
            balloon.trail = AddTrail(root, 1.8f, Theme::Palette::Orange.WithAlpha(0.6f));
            balloon.textParent->SetActive(false);
            AddDecal(skin, "balloons/blast");
            break;
        case Look::Plain:
        case Look::Pachinko: break;
    }
    if (look == Look::Plain || look == Look::Pearl || look == Look::Candy) {
        BalloonHalo::Build(root.AddChild("Halo"), balloon);
        balloon.enableEffect = AddPuff(root);
        AddPointSpawner(root);
    }
    balloon.Reset();
    return balloon;
}

}  // namespace Gonflo
