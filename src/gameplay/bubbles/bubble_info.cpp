/*
 * Puts a translated hint in a speech bubble, points its tail at a target and saves that it was
 * shown. Both ShowBubble forms and MoveBubble differ just in the closure they give ShowAfter,
 * which waits, lets Appear refresh text, shape and tweens, then runs the closure to place the
 * bubble. Update keeps a followed bubble on its target. The root carries position, scale and alpha
 * while the child carries the body, so the root's origin can stay at the tail.
 */
#include "gameplay/bubbles/bubble_info.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/text/casing.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_tweens.h"
#include "framework/localization/qz_localization_manager.h"
#include "frontend/canvas_order.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/flow/score/current_level.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float ScaleSeconds = 0.5f;
constexpr float FollowRate = 30;
constexpr Vec2 CanvasReference{1600, 2000};
constexpr Insets TextMargin{25, 14};
/// How far the tail is from its corner, and how far it reaches out.
constexpr Vec2 TailOffset{92, 44};

Vec2 OnScreen(Vec3 worldPos) {
    return Camera::Main()->WorldToScreenPoint(worldPos);
}

Vec2 CornerOf(BubbleInfo::ANCHOR_POS anchor) {
    // The order must match that of ANCHOR_POS, since the enum's value is the index.
    constexpr Vec2 Corners[] = {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight, Anchor::BottomLeft};
    return Corners[Wrap(int(anchor), 4)];
}

}  // namespace

BubbleInfo& BubbleInfo::Build(Object& root, std::string text) {
    RectOf(root).SetPlace(Place::BottomLeft().Size(0));
    auto& bubble = root.Add<BubbleInfo>();
    bubble.bubbleText = std::move(text);
    bubble.canvasGroup = root.Add<CanvasGroup>();
    bubble.child = Kit::SpeechBubble(root, "Bubble", "", Anchor::Bottom);
    bubble.child->label->rect.SetPlace(Place::Fill(TextMargin));
    return bubble;
}

Canvas& BubbleInfo::CreateCanvasForBubbleInfo(Object* parent) {
    return Instantiate("Canvas", parent, [](Object& root) -> Canvas& {
        auto& canvas = root.Add<Canvas>(CanvasOrder::UIRoot + 1);
        canvas.SetScaler({CanvasReference, CanvasScaler::Fit::Match, 1});
        canvas.raycasts = false;
        return canvas;
    });
}

void BubbleInfo::Awake() {
    UpdateText({}, {});
    UpdateShape();
    HideBubble(true);
}

// The stored term stays untranslated, so each call translates it afresh. The placeholder is looked
// for in the translation, which may put the number anywhere: "Pop {0}" with 3 reads "Pop 3".
// Without a number, "{0}" is left as it is.
void BubbleInfo::UpdateText(std::optional<std::string> newText, std::optional<int> numberToInsert) {
    if (newText) bubbleText = std::move(*newText);
    std::string shown = Translate(bubbleText);
    constexpr std::string_view Placeholder = "{0}";
    if (const std::size_t at = shown.find(Placeholder); numberToInsert && at != std::string::npos)
        shown.replace(at, Placeholder.size(), std::to_string(*numberToInsert));
    child->label->SetText(shown);
}

void BubbleInfo::UpdateShape() {
    const Vec2 corner = CornerOf(anchorPosition);
    const Vec2 inwards = 1.f - 2.f * corner;
    // The tail is a fraction of the body's width, and the body is shifted back by the same
    // distance, so the tail meets the root's origin. At a left corner with a width of 450, the
    // tail sits at 92 / 450 = 0.204 and the body starts 92 left of the root.
    child->tail = {corner.x + inwards.x * TailOffset.x / bubbleSize.x, corner.y};
    child->rect.SetPlace(
        Place::Center(-inwards.x * TailOffset.x, inwards.y * TailOffset.y).Size(bubbleSize).Pivot(corner));
}

void BubbleInfo::ShowBubble(Vec3 worldPos, float delay, Content content) {
    ShowAfter(delay, std::move(content), [this, worldPos] { PointAt(OnScreen(worldPos)); });
}

void BubbleInfo::ShowBubble(RectTransform* rect, Vec2 offset, float delay, Content content) {
    ShowAfter(delay, std::move(content), [this, rect = Ref(rect), offset] {
        // The rectangle may be gone once the delay is over, hence the Ref. With centre (100, 50),
        // size (80, 40) and offset (1, -1), the tail goes to (140, 30).
        if (rect) PointAt(rect->ScreenRect().Center() + rect->ScreenRect().Size() / 2.f * offset);
    });
}

void BubbleInfo::MoveBubble(Object& followed, Vec3 offset, float delay, Content content) {
    ShowAfter(delay, std::move(content), [this, followed = Ref(followed), offset] {
        target = followed;
        delta = offset;
        if (target) PointAt(OnScreen(target->transform.Position() + delta));
    });
}

void BubbleInfo::ShowAfter(float delay, Content content, std::function<void()> place) {
    // A new request replaces one that is still waiting. Appear must run before the closure: it
    // clears the target that MoveBubble's closure sets, and it sets the size that PointAt
    // measures.
    pendingShow.Stop();
    const auto show = [this, content = std::move(content), place = std::move(place)] {
        Appear(content);
        place();
    };
    pendingShow = CallAfter(*this, delay, show, TimeBase::Unscaled);
}

void BubbleInfo::Appear(const Content& content) {
    UpdateText(content.text, content.number);
    anchorPosition = content.anchor.value_or(anchorPosition);
    bubbleSize = content.size.value_or(bubbleSize);
    UpdateShape();

    target = nullptr;
    isActive = true;
    child->object.SetActive(true);
    // A fade left over from HideBubble would otherwise end later, and mark the new showing
    // inactive.
    KillTweens();
    fadeTween = Tweens::Fade(*canvasGroup, 1, ScaleSeconds);
    transform.SetLocalScale(0);
    scaleTween = Tweens::Scale(transform, 1, ScaleSeconds).OnComplete(*this, [this] { BubbleInfoSaveState(); });
}

void BubbleInfo::PointAt(Vec2 screenPoint) {
    const Canvas* canvas = Canvas::RootOf(object);
    if (forceBubbleInScreen && canvas) {
        // At its full size, which it has yet to reach while it appears.
        const Rect body = child->rect.LocalRect();
        const Vec2 origin = child->transform.LocalPosition();
        const Vec2 below = (origin + body.min) * canvas->ScaleFactor();
        const Vec2 above = (origin + body.max) * canvas->ScaleFactor();
        // At scale 1 on a screen 1600 wide, a body from -92 to 358 around the root keeps x between
        // 92 and 1242. The minimum comes last, so a bubble too big for the screen keeps to the
        // upper limit.
        screenPoint = glm::min(glm::max(screenPoint, -below), Vec2(Screen::Size()) - above);
    }
    transform.SetPosition2D(screenPoint);
}

void BubbleInfo::Update() {
    const GameManager* game = GameManager::Instance();
    if (!isActive || !target || !game || !game->GameHasStarted()) return;
    // Covers a share of the remaining distance each frame: half of it at 60 frames a second.
    PointAt(Lerp(transform.Position2D(), OnScreen(target->transform.Position() + delta), Time::Delta() * FollowRate));
}

void BubbleInfo::HideBubble(bool forceHide) {
    pendingShow.Stop();
    KillTweens();
    if (forceHide) {
        child->object.SetActive(false);
        isActive = false;
    } else {
        // Its body is left shown, at alpha 0.
        fadeTween = Tweens::Fade(*canvasGroup, 0, ScaleSeconds).SetEase(Ease::Linear).OnComplete(*this, [this] {
            isActive = false;
            target = nullptr;
        });
    }
}

void BubbleInfo::KillTweens() {
    scaleTween.Kill();
    fadeTween.Kill();
}

std::string BubbleInfo::SaveKey() const {
    return ToUpperCase(object.name);
}

bool BubbleInfo::HasBubbleInfoBeenShownInPreviousLevels() const {
    return Prefs::HasKey(SaveKey());
}

void BubbleInfo::BubbleInfoSaveState() const {
    // Keeps the highest level: after a showing in level 7, one in level 3 leaves 7 saved.
    Prefs::SetInt(SaveKey(), std::max(Prefs::GetInt(SaveKey()), CurrentLevel::Get()));
}

}  // namespace Gonflo
