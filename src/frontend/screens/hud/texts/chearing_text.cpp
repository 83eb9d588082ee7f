#include "frontend/screens/hud/texts/chearing_text.h"

#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "framework/utility/scene/s_util.h"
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
/// Low on the screen, above the moves banner and below the top of the room, where the balloons gather and ride up
/// with the camera to the next room.
constexpr Vec2 UnderTheBalloons{0.5f, 0.31f};

/// Narrow enough to stay on the screen while it swells.
Label& AddWord(Object& root, std::string name, float size, float width) {
    return *Kit::Text(root, std::move(name), "", Type::Reward.Sized(size))
                .Width(width)
                .At(Anchor::Center, OverTheBalloons.x, OverTheBalloons.y)
                .Hidden();
}

/// Springs up with a wobble, then floats off. It plays whenever the word is activated.
Label& AddBouncingWord(Object& root, std::string name, float size, float seconds, const Vec2& rest) {
    Label& word = AddWord(root, std::move(name), size, 820);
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
    // A word of praise springs up over the balloons that earned it.
    root.Add<DeclaredOverlap>().overTheScene = true;
    praise.rest = OverTheBalloons;
    praise.textComboCount = AddWord(root, "Plain", 100, 600);
    praise.juicyTextComboCountSmall = AddBouncingWord(root, "Small", 92, 0.9f, praise.rest);
    praise.juicyTextComboCountBig = AddBouncingWord(root, "Big", 132, 1.3f, praise.rest);
    return praise;
}

void ChearingText::MoveTo(Spot spot) {
    const bool under = spot == Spot::UnderTheBalloons;
    const Vec2 anchor = under ? UnderTheBalloons : Anchor::Center;
    rest = under ? Vec2(0) : OverTheBalloons;
    for (Label* word : {textComboCount, juicyTextComboCountSmall, juicyTextComboCountBig}) {
        word->rect.SetAnchors(anchor, anchor);
        word->rect.SetAnchoredPosition(rest);
    }
}

void ChearingText::Show(std::string_view text, float power, Spot spot) {
    MoveTo(spot);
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
    Disable();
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
        .OnComplete(*this, [this] { Disable(); });
}

void ChearingText::Hide() {
    IsJuicy() ? Disable() : FadePlain(HideSeconds, 0);
}

void ChearingText::DoFade(float duration, float delay) {
    if (IsJuicy()) return Disable();
    Tweens::Kill(textComboCount->transform);
    Tweens::Scale(textComboCount->transform, 0, duration).SetDelay(delay).Unscaled();
}

void ChearingText::Disable() {
    for (Label* word : {textComboCount, juicyTextComboCountSmall, juicyTextComboCountBig})
        word->object.SetActive(false);
}

}  // namespace Gonflo
