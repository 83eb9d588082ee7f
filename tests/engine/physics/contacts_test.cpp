/*
 * Checks which contacts are reported, to whom and how often, while colliders grow, vanish, change
 * type or pass through each other. A ContactLog on one of the objects collects the notices as
 * short strings, and taking them also empties the log, so each expectation covers what happened
 * since the one before. The bodies rise, so a ball placed at y = -0.5 touches the ceiling's
 * underside from the start.
 */
#include "physics_test.h"

using namespace Engine;
using Testing::ContactLog;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::IsNear;

namespace {

using Contacts = Testing::PhysicsTest;

TEST_F(Contacts, ACircleThatGrowsAgainstAWallTouchesItOnce) {
    Ceiling();
    Rigidbody2D& ball = Ball({0, -0.6f});
    auto& log = ball.object.Add<ContactLog>();
    // The normal points from the ceiling towards the ball, which is the one listening.
    log.onEnter = [](const Contact2D& contact) { EXPECT_THAT(contact.normal, IsNear(Vec2(0, -1), 1e-3f)); };
    for (int step = 0; step < 100; ++step) {
        ball.transform.SetLocalScale(1 + float(step) / 30);
        RunFrames();
    }
    EXPECT_THAT(log.Take(), ElementsAre("+Ceiling"));
    EXPECT_GT(log.stays, 80);
    // The scale ends at 1 + 99 / 30 = 4.3, so the wall must have pushed the centre down to about
    // -2.15.
    EXPECT_NEAR(ball.Position().y, -ball.transform.LocalScale().x / 2, 0.15f);
}

TEST_F(Contacts, EndWhenAColliderIsPooledOrDestroyedAndCanBeReportedAgain) {
    auto& log = Ceiling().object.Add<ContactLog>();
    Rigidbody2D& ball = Ball({0, -0.5f});
    RunFrames(5);
    ball.object.Require<Collider2D>().ReportContactsAgain();
    RunFrames();
    EXPECT_THAT(log.Take(), ElementsAre("+Ball", "-Ball", "+Ball"));

    ball.object.SetActive(false);
    // No frame runs in between: switching the object off has to send the exit at once.
    EXPECT_THAT(log.Take(), ElementsAre("-Ball"));
    ball.object.SetActive(true);
    RunFrames();
    ball.object.Destroy();
    RunFrames(2);
    EXPECT_THAT(log.Take(), ElementsAre("+Ball", "-Ball"));
}

TEST_F(Contacts, AHandlerMayPoolSpawnAndRetype) {
    auto& log = Ceiling().object.Add<ContactLog>();
    Rigidbody2D& first = Ball({-2, -0.5f}, "First");
    Rigidbody2D& second = Ball({2, -0.5f}, "Second");
    log.onEnter = [&](const Contact2D& contact) {
        // Both balls touch in the same step and either may be reported first, so the handler
        // switches off whichever one it was not called for.
        Rigidbody2D& touched = *contact.other.AttachedBody();
        (&touched == &first ? second : first).object.SetActive(false);
        touched.SetType(BodyType::Kinematic);
        Ball({0, -30});
    };
    RunFrames();
    EXPECT_EQ(log.Take().size(), 1u) << "the pooled ball's enter is dropped";
}

TEST_F(Contacts, AConcaveColliderIsReportedOnce) {
    const PolygonCollider2D::Path roof{{-3, -2}, {-2, -2}, {0, 0}, {2, -2}, {3, -2}, {3, 1}, {-3, 1}};
    auto& wall = At("Roof", {}).Add<PolygonCollider2D>(roof);
    // The notch has slopes of 45 degrees that meet at the origin. A ball of radius 0.5 rests on
    // both with its centre at -0.5 * sqrt(2) = -0.707, so it starts just short of them and then
    // touches two sides of one collider.
    Rigidbody2D& ball = Ball({0, -0.72f});
    auto& log = ball.object.Add<ContactLog>();
    RunSeconds(1);
    EXPECT_THAT(log.Take(), ElementsAre("+Roof"));
    EXPECT_THAT(Physics2D::OverlapCircleAll({0, -1}, 3, {.ignore = &ball.object}), ElementsAre(&wall));
    EXPECT_EQ(Physics2D::CircleCastAll({0, -5}, 2, {0, 1}, 10, {.ignore = &ball.object}).size(), 1u);
}

TEST_F(Contacts, TriggersNoticeKinematicBodiesAndTellTheirBodysObject) {
    auto& log = At("Pond", {}).Add<Rigidbody2D>(BodyType::Kinematic).object.Add<ContactLog>();
    // The trigger is on the child while the body and the log are on the parent, so the notices
    // have to go to the body's object.
    log.object.AddChild("Zone").Add<BoxCollider2D>().SetTrigger(true);
    Rigidbody2D& ball = Ball({-2, 0});
    ball.SetType(BodyType::Kinematic);
    ball.SetVelocity({4, 0});
    RunSeconds(1);
    EXPECT_THAT(log.Take(), ElementsAre("+(Ball)", "-(Ball)"));
}

TEST_F(Contacts, FollowTheLayerMatrixAndOneWayPlatforms) {
    Collider2D& ceiling = Ceiling();
    Rigidbody2D& ball = Ball({0, -0.5f});
    ball.object.SetLayer(13);
    RunFrames(10);
    Physics2D::SetLayersCollide(0, 13, false);
    RunSeconds(1);
    // Resting contact has to end too when its layers stop colliding. A free rise of one second
    // would reach about -0.5 + 4.9 = 4.4.
    EXPECT_GT(ball.Position().y, 2);

    ceiling.SetOneWay(Vec2(0, -1));
    Physics2D::SetLayersCollide(0, 13, true);
    auto& log = ball.object.Add<ContactLog>();
    ball.SetGravityScale(0);
    ball.SetVelocity({0, -8});
    RunSeconds(1);
    // The ball comes down from above the platform at 8 a second and passes it without a notice.
    // Afterwards, rising from below, it is held again.
    EXPECT_THAT(log.Take(), IsEmpty());
    ball.SetGravityScale(1);
    RunSeconds(3);
    EXPECT_NEAR(ball.Position().y, -0.5f, 0.03f);
}

}  // namespace
