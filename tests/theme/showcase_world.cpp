/*
 * Builds the showcase screens that need the renderer: a crowded room, a table of meshes and
 * materials, and a sheet of all the art. Small helpers place an object, give it a mesh and hand it
 * back, and the larger ones put the room together from these. The camera stands at z = -24, so a
 * smaller z is nearer to the viewer, and details are brought to the front that way. Many positions
 * depend on each other, above all the inner width of 9 between the walls, which the balloons fill
 * exactly.
 */
#include "engine/render/render.h"
#include "engine/storage/resources.h"
#include "engine/text/world_text.h"
#include "showcase.h"
#include "theme/kit.h"
#include "theme/materials.h"

using namespace Engine;
using namespace Theme;

namespace Showcase {
namespace {

constexpr Color RopeColor = Color::Hex(0xb9772a);

Object& AddAt(Object& parent, std::string name, Vec3 position) {
    Object& object = parent.AddChild(std::move(name));
    object.transform.SetLocalPosition(position);
    return object;
}

// The object is named after the mesh, so the name has to be read before the mesh is moved into the
// renderer. The scale is the same on all axes; a caller that needs another shape sets it on the
// object returned.
Object& AddMesh(Object& parent, Vec3 position, MeshPtr mesh, MaterialPtr material, float scale = 1) {
    Object& object = AddAt(parent, mesh->name, position);
    object.transform.SetLocalScale(scale);
    object.Add<MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

void AddCamera(Object& root) {
    Camera& camera = AddAt(root, "Camera", {0, 0.3f, -24}).Add<Camera>();
    camera.fieldOfView = 45;
    camera.background = {Palette::SkyTop, Palette::SkyBottom};
}

void AddShell(Object& root) {
    const MaterialPtr sky = Materials::Backdrop(-6, Color::Hex(0xe8f8ff), 6, Color::Hex(0xb9e6ff));
    Object& backdrop = AddMesh(root, {0, -0.2f, 0.55f}, Primitives::Quad(), sky);
    // Replaces the uniform scale from AddMesh. Centred at y = -0.2 and 12.5 high, the quad reaches
    // up to 6.05, level with the tops of the walls.
    backdrop.transform.SetLocalScale({9.5f, 12.5f, 1});
    backdrop.Require<MeshRenderer>().castShadows = false;

    // Walls 0.4 wide at ±4.7 have their inner faces at ±4.5. AddBalloons counts on this, so both
    // must change together.
    for (const float x : {-4.7f, 4.7f})
        AddMesh(root, {x, -0.3f, 0}, Primitives::RoundedBox({0.4f, 12.7f, 0.8f}, 0.15f), Materials::Wall());
    AddMesh(root, {0, -6.45f, 0}, Primitives::RoundedBox({9.8f, 0.4f, 0.8f}, 0.15f), Materials::Wall());
    // A ledge that starts inside the left wall and ends at x = -1.9. Its top is at -2.25, just
    // under the lowest row of balloons.
    AddMesh(root, {-3.3f, -2.65f, 0}, Primitives::RoundedBox({2.8f, 0.8f, 0.7f}, 0.35f), Materials::Wall());
}

void AddRope(Object& root) {
    // The rope is two lines over the same points: a thick solid one that casts the shadow, then a
    // thinner, lighter one whose dashes look like the twist.
    for (const bool twist : {false, true}) {
        LineRenderer& line = AddAt(root, "Rope", {0, 5.7f, -0.5f}).Add<LineRenderer>();
        // Steps from -4.7 to 4.7 in 21 points, highest in the middle. The limit is a little beyond
        // the last point, so that rounding in the sum cannot drop it.
        for (float x = -4.7f; x < 4.8f; x += 0.47f) line.points.push_back({x, 0.3f - x * x * 0.013f, 0});
        line.castShadows = !twist;
        line.style.SetWidth(twist ? 0.16f : 0.28f);
        line.style.SetColor(twist ? Color::Hex(0xf2c572) : RopeColor);
        line.style.roundEnds = !twist;
        // A dash length of zero gives the solid line, whatever the gap.
        line.style.dashLength = twist ? 0.22f : 0;
        line.style.gapLength = 0.1f;
    }
    // The ring's centre is 0.1 above the top edge of the lock, at 6.5, so its lower half sinks
    // into the body and the rest looks like a shackle.
    AddMesh(root, {0, 6.6f, -0.7f}, Primitives::Torus(0.5f, 0.13f), Materials::Metal());
    Object& lock = AddMesh(root, {0, 5.75f, -0.9f}, Primitives::RoundedBox({2, 1.5f, 0.7f}, 0.35f),
                           Materials::Outlined(Palette::Gold));
    // The lock is 0.7 deep, so its face is 0.35 in front of its centre; at -0.4 the text lies just
    // clear of it.
    AddAt(lock, "Value", {0, 0, -0.4f}).Add<WorldText>("70", Type::Outlined(1, Color::White, Tone::Gold.lip));
}

Object& AddBalloon(Object& root, Vec2 position, float size, const MaterialPtr& material) {
    Object& balloon = AddMesh(root, {position, 0}, Primitives::Sphere(), material, size);
    // The number follows from the size: 1.5 gives 9, and 1.8 gives 10.8, shown as 11. As a child
    // the text grows with the balloon, and the lift of 0.51 brings it just outside the unit
    // sphere's radius of 0.5.
    balloon.AddChild("Value").Add<WorldText>(Kit::Number(RoundToInt(size * 6)), Type::Outlined(0.34f), 110).lift =
        0.51f;
    return balloon;
}

void AddBalloons(Object& root) {
    const MaterialPtr materials[] = {Materials::Glossy(Palette::Pink), Materials::Glossy(Palette::Orange),
                                     Materials::Outlined(Palette::Blue), Materials::Glossy(Palette::Green)};
    float y = 5.6f;
    int index = 0;
    // With the balloon held below, these 19 make twenty. The row heights 2.25, 1.8, 2.25 and 1.5
    // add up to 7.8, so the rows end at y = -2.2, above the ledge.
    for (const int count : {4, 5, 4, 6}) {
        // Each row fills the 9 units between the walls: four balloons are 2.25 across, six are
        // 1.5.
        const float size = 9.f / float(count);
        // The half step puts the centre in the middle of its cell: the first of four is at -4.5 +
        // 1.125 = -3.375. The materials repeat after seven balloons, as 0, 1, 2, 3, 0, 1, 2, and
        // the last remainder keeps the index within the array of four.
        for (int i = 0; i < count; ++i)
            AddBalloon(root, {-4.5f + size * (float(i) + 0.5f), y - size / 2}, size, materials[index++ % 7 % 4]);
        y -= size;
    }

    Object& held = AddBalloon(root, {1.6f, -4.3f}, 3, Materials::Glossy(Palette::Gold.WithAlpha(0.7f)));
    // A child of the balloon, so its radius of 0.55 is scaled by 3 to 1.65, just outside the
    // balloon's 1.5.
    LineRenderer& ring = held.AddChild("Ring").Add<LineRenderer>();
    // Stops before 360, because the loop closes the ring and the first point must not come twice.
    for (int degrees = 0; degrees < 360; degrees += 6) ring.points.push_back({DirectionAt(float(degrees)) * 0.55f, 0});
    ring.loop = true;
    ring.style = {.startWidth = 0.07f, .endWidth = 0.07f, .dashLength = 0.14f, .gapLength = 0.2f};
}

/// Circles its starting point, to lay a trail.
class Orbit : public Component {
    void Update() override {
        // Turning 200 degrees a second at a speed of 2.5 gives a circle of radius 0.72 in 1.8
        // seconds. The starting point lies on this circle, not at its centre.
        heading += 200 * Time::Delta();
        transform.Translate({DirectionAt(heading) * 2.5f * Time::Delta(), 0});
    }

    float heading = 0;
};

// Spikes and eyes are children, so their measures are in units of the body and shrink with its
// 0.7. The pupil in turn is measured in units of the eye.
void AddEnemy(Object& root, Vec2 position, const MeshPtr& spikes) {
    Object& enemy = AddMesh(root, {position, 0}, Primitives::Sphere(), Materials::Glossy(Tone::Purple.lip), 0.7f);
    AddMesh(enemy, {}, spikes, Materials::Matte(Palette::Ink));
    for (const float x : {-0.17f, 0.17f}) {
        Object& eye = AddMesh(enemy, {x, 0, -0.45f}, Primitives::Sphere(), Materials::Flat(Color::White), 0.3f);
        AddMesh(eye, {0, 0, -0.4f}, Primitives::Sphere(), Materials::Flat(Palette::Ink), 0.5f);
    }
    enemy.Add<Orbit>();
    TrailRenderer& trail = enemy.Add<TrailRenderer>();
    // In 0.7 seconds the enemy turns by 140 degrees, so the trail covers well under half of its
    // circle while it narrows and fades to nothing.
    trail.seconds = 0.7f;
    trail.style = {0.5f, 0, Palette::Purple.WithAlpha(0.5f), Palette::Purple.WithAlpha(0)};
}

void AddEnemies(Object& root) {
    // Ten cones are merged into one mesh that the four enemies share, so the spikes of an enemy
    // need one renderer and not ten.
    const auto spikes = std::make_shared<Mesh>();
    // A cone that is not turned points up, so its place is at 90 degrees; adding 90 to each angle
    // keeps the tips pointing outwards.
    for (int degrees = 0; degrees < 360; degrees += 36)
        spikes->Append(*Primitives::Cone(0.16f, 0.4f),
                       TRS({DirectionAt(float(degrees) + 90) * 0.6f, 0}, Euler(0, 0, float(degrees)), Vec3(1)));
    for (const Vec2& position : {Vec2(-3.4f, -5.4f), Vec2(-2.2f, -6.7f), Vec2(-0.9f, -5.2f), Vec2(4, -6.8f)})
        AddEnemy(root, position, spikes);
}

// Home and the three boosters are the four controls that the showcase test expects within reach in
// the room.
void AddHud(Object& root) {
    Kit::Canvas(root);
    Kit::IconButton(root, "Home", "glyphs/home").At(Anchor::TopLeft, 96, -100);
    Kit::Heading(root, "Level", "Level 12").At(Anchor::Top, 0, -80);
    Kit::Pill(root, "Coins", "icons/coin").At(Anchor::TopRight, -176, -96)->SetValue(1240);
    auto moves = Kit::Panel(root, "Moves", {240, 140}).At(Anchor::TopLeft, 156, -260);
    Kit::Text(moves, "Count", "MOVES\n<size=+30>9</size>", Type::Light.Sized(36)).Fill();

    auto boosters = Kit::Row(root, "Boosters", 60).Placed(Place::BottomBar(240));
    Kit::SideWidget(boosters, "Freeze", "icons/freeze", Tone::Blue)->badge->SetCount(3);
    Kit::SideWidget(boosters, "Steel", "icons/steel", Tone::Purple)->badge->SetCount(3);
    Kit::SideWidget(boosters, "Shrink", "icons/shrink", Tone::Green)->badge->SetCount(3);
}

}  // namespace

void Room(Object& root) {
    AddCamera(root);
    AddShell(root);
    AddRope(root);
    AddBalloons(root);
    AddEnemies(root);
    // Starts above the walls, which end at 6.05, and in front of the balloons, so that it falls
    // across the scene.
    AddAt(root, "Confetti", {2.5f, 7, -1})
        .Add<ParticleSystem>(ParticleSettings{.loop = true,
                                              .rate = 40,
                                              .spread = 120,
                                              .speed = {3, 6},
                                              .size = 0.3f,
                                              .spin = {-300, 300},
                                              .palette = {Palette::Pink, Palette::Yellow, Tone::Green.top},
                                              .gravityFactor = 0.7f,
                                              .look = ParticleSettings::Look::Confetti});
    // The canvas gets an object of its own, which keeps the meshes of the room from becoming
    // children of it.
    AddHud(root.AddChild("Hud"));
}

void Props(Object& root) {
    AddCamera(root);
    const MaterialPtr graded = Materials::Glossy(Color::White);
    // The gradient runs between two heights, 4.4 and 5.2, around the third row of the table at y =
    // 8.8 - 2 × 2 = 4.8. Moving that row means moving these as well.
    graded->SetGradient(4.4f, Palette::Yellow, 5.2f, Palette::Pink);
    const MaterialPtr textured = Materials::Glossy(Palette::Paper);
    textured->SetTexture(Sprite("icons/heart"));
    textured->textureScale = {2, 1};
    const MaterialPtr halfDrawn = Materials::Matte(Palette::Green);
    halfDrawn->SetFloat(Property::CurrentProgress, 0.6f);

    float y = 8.8f;
    // One row for each material, 2 units apart, from 8.8 down to -1.2.
    for (const MaterialPtr& material : {Materials::Matte(Palette::Orange), Materials::Outlined(Palette::Pink), graded,
                                        textured, Materials::Glossy(Palette::Gold.WithAlpha(0.6f)), halfDrawn}) {
        float x = -4.4f;
        for (const MeshPtr& mesh :
             {Primitives::Sphere(), Primitives::Cube(), Primitives::Cylinder(), Primitives::Cone(),
              Primitives::Capsule(0.3f, 1.2f), Primitives::Torus(0.4f, 0.17f)}) {
            // The tilt turns more than one side of each mesh to the camera. Six columns 1.76 apart
            // run from -4.4 to 4.4, even on both sides.
            AddMesh(root, {x, y, 0}, mesh, material, 1.15f).transform.SetLocalEuler({-20, 25, 10});
            x += 1.76f;
        }
        y -= 2;
    }

    float x = -4;
    using Look = ParticleSettings::Look;
    for (const Look look : {Look::Disc, Look::Glow, Look::Ring, Look::Confetti}) {
        ParticleSettings settings{.loop = true, .rate = 14, .speed = 1.3f, .size = 0.4f, .look = look};
        // Only the discs leave trails, so the other looks are seen without them.
        settings.trailSeconds = look == Look::Disc ? 0.6f : 0;
        AddAt(root, "Particles", {x, -4.2f, 0}).Add<ParticleSystem>(settings);
        x += 2.6f;
    }
    AddAt(root, "Sprite", {-3.6f, -7.5f, 0}).Add<SpriteRenderer>(Sprite("icons/key"), Vec2(2, 0)).castShadows = true;
    AddAt(root, "Shape", {-1, -7.5f, 0})
        .Add<ShapeRenderer>(Vec2(2, 1.4f), BoxStyle{{Palette::Yellow, Palette::Gold}, 0.4f, 0.08f, Palette::Ink})
        .castShadows = true;
    LineRenderer& line = AddAt(root, "Line", {0.8f, -8, 0}).Add<LineRenderer>();
    // Points are relative to the object, so the line starts at x = 0.8. Its style narrows from 0.5
    // to 0.2 and changes colour along the way.
    line.points = {{0, 0, 0}, {1, 1.2f, 0}, {2, 0, 0}, {4, 0.8f, 0}};
    line.style = {0.5f, 0.2f, Palette::Pink, Palette::Purple};
    line.castShadows = true;
}

void Art(Object& root) {
    Kit::Canvas(root);
    Kit::Sky(root);
    const std::vector<std::string> paths = Resources::List("art");
    // Square cells on a 9 by 16 screen need about the root of count × 9 / 16 columns. For 64 files
    // that is 6, and one more makes 7, which takes 10 rows of 154 units, or 1543. The extra column
    // also keeps the division below from being by zero when there are no files.
    const int columns = CeilToInt(std::sqrt(float(paths.size()) * 9 / 16)) + 1;
    const float cell = 1080.f / float(columns);
    // A cell is split into nine tenths of icon and one tenth of gap, so a full row stays within
    // the width of 1080.
    auto grid = Kit::Grid(root, "Art", Vec2(cell * 0.9f), columns, cell * 0.1f);
    constexpr std::string_view Folder = "art/", Extension = ".svg";
    // Other files are passed over, though they did count towards the columns. An icon's name has
    // neither folder nor ending: "art/icons/coin.svg" becomes "icons/coin".
    for (const std::string& path : paths)
        if (path.ends_with(Extension))
            Kit::Icon(grid, "Icon", path.substr(Folder.size(), path.size() - Folder.size() - Extension.size()));
}

}  // namespace Showcase
