#include "frontend/screens/hud/texts/chearing_text.h"

#include <array>

#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_check.h"
#include "engine/ui/ui_tweens.h"
#include "framework/utility/scene/s_util.h"
#include "frontend/screens/hud/texts/clear_of_the_scene.h"
#include "gameplay/balloons/modes/in_game_modes_controller.h"
#include "gameplay/balloons/modes/mode_banner.h"
#include "startup/config/juiciness.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float BigPower = 0.7f;
constexpr float SmallPower = 0.4f;
constexpr float HideSeconds = 0.15f;
/// The plain word is a little see-through from the start.
constexpr float PlainAlpha = 0.75f;
constexpr const char* BounceClip = "Bounce";
/// Over the balloon that earned it, from the middle of the screen.
constexpr Vec2 OverTheBalloons{0, 40};
/// Between two rooms, as a share of the screen from its bottom left: just under the top bar, over the banner of the
/// moves that the next room adds, and narrow enough to pass between the counters on either side. It passes over
/// whatever the climb brings under it there, as the banner does.
constexpr Vec2 BetweenRooms{0.5f, 0.822f};
constexpr float BetweenRoomsWidth = 480;
constexpr float PlainWidth = 600;
constexpr float BouncingWidth = 820;
/// Enough for the largest word, whose middle is at its spot.
constexpr float WordHalfHeight = 70;

/// Heights over the middle of the screen, in canvas units, that a word over the balloons may spring up at: the first
/// that keeps clear of the numbers in the room.
constexpr std::array<float, 7> HeightsOverTheBalloons = {OverTheBalloons.y + 45, 345, -175, 605, -435, 865, -695};
/// The longest that a word shows: a number that moves keeps clear of it along the way that it takes meanwhile.
constexpr float LongestShowSeconds = 1.3f;
/// How far the bouncing word floats up as it leaves.
constexpr float FloatOff = 90;

/// Narrow enough to stay on the screen while it swells.
Label& AddWord(Object& root, std::string name, float size, float width) {
    return *Kit::Text(root, std::move(name), "", Type::Reward.Sized(size))
                .Width(width)
                .At(Anchor::Center, OverTheBalloons.x, OverTheBalloons.y)
                .Hidden();
}

/// Springs up with a wobble, then floats off. It plays whenever the word is activated.
Label& AddBouncingWord(Object& root, std::string name, float size, float seconds, const Vec2& rest) {
    Label& word = AddWord(root, std::move(name), size, BouncingWidth);
    const auto pose = [&word, &rest](float t) {
        const float leaving = InverseLerp(0.7f, 1, t);
        word.transform.SetLocalScale(Eased(Ease::OutBack, InverseLerp(0, 0.25f, t), 3));
        word.transform.SetLocalAngle(9 * (1 - t) * (1 - t) * std::sin(5 * Pi * t));
        word.rect.SetAnchoredPosition(rest + Vec2(0, 90 * leaving * leaving));
        word.color.a = 1 - leaving;
    };
    Animator& animator = word.object.Add<Animator>().Add(BounceClip, {.seconds = seconds, .pose = pose});
    animator.timeBase = TimeBase::Unscaled;
    animator.defaultClip = BounceClip;
    animator.finished.Subscribe(word, [&word](const std::string&) { word.object.SetActive(false); });
    return word;
}

}  // namespace

ChearingText& ChearingText::Build(Object& root) {
    auto& praise = root.Add<ChearingText>();
    // A word of praise springs up over the room that earned it, clear of the balloons' numbers where the room leaves
    // it a place.
    praise.over = root.Add<DeclaredOverlap>();
    praise.over->overTheScene = true;
    praise.over->clearOfTheScenesTexts = true;
    praise.rest = OverTheBalloons;
    praise.textComboCount = AddWord(root, "Plain", 100, PlainWidth);
    praise.juicyTextComboCountSmall = AddBouncingWord(root, "Small", 92, 0.9f, praise.rest);
    praise.juicyTextComboCountBig = AddBouncingWord(root, "Big", 132, 1.3f, praise.rest);
    return praise;
}

Rect ChearingText::PlaceOverTheBalloons() const {
    const RectTransform& own = RectOf(object);
    const Vec2 middle = own.LocalRect().Center() + OverTheBalloons;
    return own.LocalToScreen(Rect::Around(middle, {BouncingWidth, 2 * WordHalfHeight}));
}

std::vector<Rect> ChearingText::Taken(float seconds, bool numbers) const {
    std::vector<Rect> taken = numbers ? ClearOfTheScene::Taken(true, false, seconds) : std::vector<Rect>();
    // Clear of a mode's banner at the foot, and of what the canvases show, as a hint or a button over the room.
    if (const InGameModesController* modes = InGameModesController::Instance())
        if (const ModeBanner* banner = modes->ShownBanner())
            taken.push_back({{-INFINITY, -INFINITY}, {INFINITY, banner->ScreenTop()}});
    // The scene's numbers also as the layout check sees them, by their letters, which may reach a little past the
    // boxes that the scene gives them.
    for (const LayoutCheck::Box& box : LayoutCheck::Boxes())
        if (box.inScene ? numbers && box.kind == LayoutCheck::Box::Kind::Text : !box.object->IsUnder(object))
            taken.push_back(box.rect);
    return taken;
}

std::optional<Vec2> ChearingText::ClearPlace(bool ofTheNumbers) const {
    const std::vector<Rect> taken = Taken(LongestShowSeconds, ofTheNumbers);
    // The bouncing word floats up as it leaves.
    const Vec2 size{BouncingWidth, 2 * WordHalfHeight + FloatOff};
    const std::optional<float> y =
        ClearOfTheScene::FirstClearHeight(RectOf(object), HeightsOverTheBalloons, size, taken);
    if (!y) return std::nullopt;
    return Vec2(OverTheBalloons.x, *y - FloatOff / 2);
}

void ChearingText::LateUpdate() {
    // A balloon that grows or comes under a word over the balloons, a hint that opens or a mode's banner that comes
    // up at the foot moves the word out of its way.
    if (spot != Spot::OverTheBalloons || !IsShowing()) return;
    const std::vector<Rect> taken = Taken(0, true);
    for (const Label* word : {textComboCount, juicyTextComboCountSmall, juicyTextComboCountBig}) {
        if (!word->object.ActiveSelf()) continue;
        const Rect letters = word->rect.LocalToScreen(word->Letters());
        if (std::ranges::any_of(taken, [&](const Rect& number) { return number.Overlaps(letters); })) {
            MoveTo(spot);
            return;
        }
    }
}

bool ChearingText::IsShowing() const {
    return textComboCount->object.ActiveSelf() || juicyTextComboCountSmall->object.ActiveSelf() ||
           juicyTextComboCountBig->object.ActiveSelf();
}

void ChearingText::MoveTo(Spot spot) {
    this->spot = spot;
    const bool between = spot == Spot::BetweenRooms;
    const Vec2 anchor = between ? BetweenRooms : Anchor::Center;
    const std::optional<Vec2> clear = between ? std::optional(Vec2(0)) : ClearPlace(true);
    over->overAnything = between;
    // A room that leaves the word no place clear of its numbers has it said over them all the same.
    over->clearOfTheScenesTexts = clear.has_value();
    rest = clear ? *clear : ClearPlace(false).value_or(OverTheBalloons);
    for (Label* word : {textComboCount, juicyTextComboCountSmall, juicyTextComboCountBig}) {
        word->rect.SetAnchors(anchor, anchor);
        word->rect.SetAnchoredPosition(rest);
        word->rect.SetWidth(between ? BetweenRoomsWidth : word == textComboCount ? PlainWidth : BouncingWidth);
    }
}

void ChearingText::Show(std::string_view text, float power, Spot spot) {
    MoveTo(spot);
    ShowNow(text, power);
}

void ChearingText::ShowNow(std::string_view text, float power) {
    if (!IsJuicy())
        ShowPlain(text, {.scale = 1.1f, .seconds = 0.65f, .fadeDelay = 0.15f, .fadeSeconds = 0.5f});
    else if (power > SmallPower)
        ShowJuicy(text, power > BigPower ? *juicyTextComboCountBig : *juicyTextComboCountSmall);
}

void ChearingText::ShowLong(std::string_view text) {
    MoveTo(Spot::OverTheBalloons);
    if (IsJuicy()) return ShowJuicy(text, *juicyTextComboCountBig);
    ShowPlain(text, {.scale = 1.75f, .seconds = 2, .fadeDelay = 1, .fadeSeconds = 1});
}

void ChearingText::ShowPlain(std::string_view text, const Swell& swell) {
    textComboCount->object.SetActive(true);
    textComboCount->SetText(text);
    textComboCount->color.a = PlainAlpha;
    SUtil::SetAndDoScale(textComboCount->transform, 1, swell.scale, swell.seconds).Unscaled();
    FadePlain(swell.fadeSeconds, swell.fadeDelay);
}

void ChearingText::ShowJuicy(std::string_view text, Label& label) {
    HideWords();
    label.SetText(text);
    label.object.SetActive(true);
}

void ChearingText::FadePlain(float seconds, float delay) {
    Tweens::Kill(*textComboCount);
    // Its outline darkens a word that is half faded, so it stays solid for as long as it can.
    Tweens::Fade(*textComboCount, 0, seconds)
        .SetEase(Ease::InCubic)
        .SetDelay(delay)
        .Unscaled()
        .OnComplete(*this, [this] { HideWords(); });
}

void ChearingText::Hide() {
    IsJuicy() ? HideWords() : FadePlain(HideSeconds, 0);
}

void ChearingText::DoFade(float duration, float delay) {
    if (IsJuicy()) return HideWords();
    Tweens::Kill(textComboCount->transform);
    Tweens::Scale(textComboCount->transform, 0, duration).SetDelay(delay).Unscaled();
}

void ChearingText::Disable() {
    HideWords();
}

void ChearingText::HideWords() {
    for (Label* word : {textComboCount, juicyTextComboCountSmall, juicyTextComboCountBig})
        word->object.SetActive(false);
}

}  // namespace Gonflo
