/*
 * Checks shot previews, finger flings and parabolas against shapes that can be worked out by hand.
 * The scenes are built in code, with colliders as obstacles. The preview and the parabola are
 * computed by direct calls and checked at once, while the fling and the launcher need frames to
 * run between the input and the check.
 */
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_3d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/flat/line_renderer.h"
#include "minigames/trajectory/parabola_launcher.h"
#include "minigames/trajectory/parabola_viewer.h"
#include "minigames/trajectory/traj_fling.h"
#include "minigames/trajectory/traj_player.h"
#include "support/world_test.h"

using namespace Engine;
using namespace Gonflo;

namespace Testing {
namespace {

using TrajectoryTest = WorldTest;

TEST_F(TrajectoryTest, ThePreviewFollowsTheShotUntilSomethingOnItsLayersIsInTheWay) {
    Object& muzzle = Object::Create("Muzzle");
    muzzle.transform.SetLocalAngle(-90);
    const auto& line = muzzle.Add<LineRenderer>();
    auto& preview = muzzle.Add<Traj_Player>();
    Object& peg = Object::Create("Peg");
    peg.SetLayer(13);
    peg.transform.SetPosition2D({10, -1});
    peg.Add<CircleCollider2D>(0.3f);

    // The points lie one unit apart on y = -x²/100, so the fiftieth, at x = 49, is at -24.01. The
    // peg sits on that curve at (10, -1), but stops only a shot whose mask holds its layer 13,
    // which leaves points 0 to 10.
    preview.DrawTrajectory(5, 2, 20, -2, LayerMask::Of(9));
    ASSERT_EQ(line.points.size(), 50u);
    EXPECT_THAT(line.points.back(), IsNear(Vec3(49, -24.01f, 0), 0.01f));
    preview.DrawTrajectory(5, 2, 20, -2, LayerMask::Of(13));
    EXPECT_EQ(line.points.size(), 11u);
    // The line still holds eleven points here, so this shows that an old shot is cleared.
    preview.DrawTrajectory(0.05f, 2, 20, -2, {});
    EXPECT_TRUE(line.points.empty());
}

TEST_F(TrajectoryTest, ALongPullFlingsTheBodyTheOtherWayWithTheFullForce) {
    Object& eye = Object::Create("Camera");
    eye.transform.SetPosition({0, 0, -20});
    const Camera& camera = eye.Add<Camera>();
    Physics2D::SetGravity({});
    const Traj_Fling& fling = Instantiate("Ball", nullptr, Traj_Fling::Build);

    Input::PressFinger(camera.WorldToScreenPoint({0, 0, 0}));
    RunFrames();
    Input::MoveFinger(camera.WorldToScreenPoint({-5, 0, 0}));
    RunFrames();
    Input::LiftFinger();
    RunFrames(3);
    EXPECT_THAT(fling.object.Require<Rigidbody2D>().Velocity(), IsNear(Vec2(10, 0), 0.01f));
}

TEST_F(TrajectoryTest, AParabolaLandsAtItsRangeOrEndsAtAWall) {
    Object& launcher = Object::Create("Launcher");
    launcher.transform.SetEulerAngles({-45, 90, 0});
    const Parabola parabola{.stopProjectileMask = LayerMask::All(), .g = 10};
    // At 45 degrees the range is v²/g, so 10 units with g = 10 take a speed of 10, and the summit
    // is halfway, 100 · 0.5 / 20 = 2.5 high. This has to come before the wall, as the mask takes
    // in all layers.
    const ParabolaData free = parabola.GetParabolaWithRange(launcher.transform, 10, 11, true, false);
    EXPECT_THAT(free.WorldSpacePoints.back(), IsNear(Vec3(10, 0, 0), 0.01f));
    EXPECT_THAT(free.WorldParabolaSummit, IsNear(Vec3(5, 2.5f, 0), 0.01f));
    EXPECT_NEAR(free.Velocity, 10, 0.01f);

    Object& wall = Object::Create("Wall");
    wall.transform.SetPosition({5.5f, 0, 0});
    auto& face = wall.Add<MeshCollider3D>();
    face.vertices = {{0, -10, -10}, {0, 10, -10}, {0, 10, 10}, {0, -10, 10}};
    face.triangles = {0, 1, 2, 0, 2, 3};
    // Samples at x = 0 to 5 make six points, and the hit on the wall at 5.5 is the seventh.
    const auto cut = parabola.GetParabolaWithRange(launcher.transform, 10, 11, true, false).WorldSpacePoints;
    EXPECT_EQ(cut.size(), 7u);
    EXPECT_NEAR(cut.back().x, 5.5f, 0.01f);
    // With the last flag set there are 11 points again, but they end at x = 5, the last whole step
    // before the wall.
    const auto refined = parabola.GetParabolaWithRange(launcher.transform, 10, 11, true, true).WorldSpacePoints;
    EXPECT_EQ(refined.size(), 11u);
    EXPECT_NEAR(refined.back().x, 5, 0.01f);
}

TEST_F(TrajectoryTest, TheViewerFollowsALauncherFromFrameToFrame) {
    auto& viewer = Object::Create("Viewer").Add<ParabolaViewer>();
    EXPECT_THROW(viewer.UpdatePositions({}), std::logic_error);
    Instantiate("Launcher", nullptr, [&](Object& root) {
        root.transform.SetEulerAngles({-30, 0, 0});
        auto& launcher = root.Add<ParabolaTest>();
        launcher.arrowSpawn = root;
        launcher.parabolaViewer = viewer;
        launcher.vLimit = {-10, 10};
    });
    // Taken right after the launcher is made, while the landing marker is still the newest root.
    const Object& landing = *world.Roots().back();
    RunFrames(2);
    EXPECT_THAT(landing.transform.Position(), IsNear(Vec3(0, 0, 6), 0.01f));
    Input::PressKey(Key::Up);
    RunSeconds(1);
    EXPECT_THAT(landing.transform.Position(), IsNear(Vec3(0, 0, 10), 0.01f));
    EXPECT_THROW(viewer.UpdatePositions(std::vector<Vec3>(31)), std::logic_error);
}

}  // namespace
}  // namespace Testing
