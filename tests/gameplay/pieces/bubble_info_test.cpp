/*
 * Drives a hint bubble through showing, following, hiding and its stored record, and checks the
 * result in screen pixels. The fixture starts a room, builds the bubble on its own canvas and
 * keeps its speech-bubble body, which can be switched off separately from the bubble. Each test
 * issues show, move or hide calls and then runs time past the delays and fades before it looks.
 */
#include "gameplay/bubbles/bubble_info.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "gameplay/pieces/piece_test.h"
#include "theme/widgets/speech_bubble.h"

using namespace Engine;
using namespace Gonflo;

namespace Testing {
namespace {

class InfoBubble : public PieceTest {
protected:
    void SetUp() override {
        Play(R"({"lock": 30})");
        Canvas& canvas = BubbleInfo::CreateCanvasForBubbleInfo(nullptr);
        bubble =
            Instantiate("Hint", &canvas.object, [](Object& root) -> BubbleInfo& { return BubbleInfo::Build(root); });
        body = bubble->object.GetInChildren<Theme::SpeechBubble>(Search::IncludeInactive);
    }

    static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreenPoint(point); }

    Ref<BubbleInfo> bubble;
    Ref<Theme::SpeechBubble> body;
};

TEST_F(InfoBubble, PointsAtItsPlaceStaysOnScreenAndRemembersTheHighestLevel) {
    bubble->ShowBubble(Vec3(-2, 1, 0), 0.25f, {.text = "Reach {0}!", .number = 120});
    EXPECT_FALSE(bubble->HasBubbleInfoBeenShownInPreviousLevels());
    RunSeconds(1);
    EXPECT_EQ(body->label->Text(), "Reach 120!");
    EXPECT_THAT(bubble->transform.Position2D(), IsNear(OnScreen({-2, 1, 0}), 0.5f));
    EXPECT_EQ(Prefs::GetInt("HINT"), 1);

    // A stored 15 must survive the next show, which would otherwise write 1 again.
    Prefs::SetInt("HINT", 15);
    // The point lies past the right edge, so the bubble is expected to stop with its own right
    // edge at the screen's width.
    bubble->ShowBubble(Vec3(6, 1, 0));
    RunSeconds(1);
    EXPECT_NEAR(body->rect.ScreenRect().max.x, float(Screen::Size().x), 0.5f);
    EXPECT_EQ(Prefs::GetInt("HINT"), 15);
}

TEST_F(InfoBubble, FollowsItsTargetAndAHideCallsOffAPendingShow) {
    Object& target = Object::Create("Target");
    bubble->MoveBubble(target, {0, 1, 0});
    RunSeconds(0.2f);
    target.transform.SetPosition({-2, -3, 0});
    RunSeconds(0.5f);
    // The offset is added to the target's new place: (-2, -3) plus (0, 1) gives (-2, -2).
    EXPECT_THAT(bubble->transform.Position2D(), IsNear(OnScreen({-2, -2, 0}), 0.5f));

    bubble->ShowBubble(Vec3(0), 0.25f);
    bubble->HideBubble(false);
    // One second outlasts the 0.25 delay, so a show still pending would have appeared by now.
    RunSeconds(1);
    EXPECT_FALSE(bubble->isActive);
}

TEST_F(InfoBubble, ASoftHideFadesItOutAndLeavesItsBodyShownUnlikeAForcedOne) {
    bubble->ShowBubble(Vec3(0));
    RunSeconds(1);
    bubble->HideBubble(false);
    RunSeconds(0.6f);
    EXPECT_FALSE(bubble->isActive);
    EXPECT_EQ(bubble->object.Require<CanvasGroup>().alpha, 0);
    EXPECT_TRUE(body->object.ActiveSelf());

    bubble->HideBubble(true);
    EXPECT_FALSE(body->object.ActiveSelf());
}

}  // namespace
}  // namespace Testing
