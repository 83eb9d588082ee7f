/*
 * Builds the tutorial's screens in code and moves their pictures. The three cards go through
 * Dress, which makes the card, its clipped stage and the closing button; their Build then puts
 * pictures on that stage and hands ActOut a pose function to loop. The two pointers go through
 * AddPointer, which makes a bubble that lets touches through. The moves bubble gets its words and
 * place only in OnOpening, so that they suit a level with or without a clock.
 */
#include "gameplay/tutorials/tutorial_popups.h"

#include "engine/tween/animator.h"
#include "framework/localization/qz_localization_manager.h"
#include "framework/ui/transitions.h"
#include "frontend/screens/offers/tutorial_pointers.h"
#include "gameplay/flow/manager/game_manager.h"
#include "gameplay/timed/time_level_counter.h"
#include "theme/kit.h"
#include "theme/widgets/speech_bubble.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr float LessonSeconds = 3;

/// Where `t` stands within one part of a lesson.
float During(float t, float from, float to) {
    // The part is eased from 0 to 1: with `from` 0.1 and `to` 0.6, a `t` of 0.35 is halfway and
    // gives 0.5. The poses below add and subtract such parts.
    return Eased(Ease::InOutSine, InverseLerp(from, to, t));
}

// Returns the transform of the group, so that a pose moves and scales skin and shine as one.
Transform& AddBall(Object& stage, Tone tone, Vec2 at) {
    Object& ball = Kit::Group(stage, "Balloon").Size(240).At(Anchor::Center, at.x, at.y);
    Kit::Panel(ball, "Skin", Vec2(240), Color::White, Box::Round)->Gradient(tone.top, tone.bottom);
    Kit::Panel(ball, "Shine", {70, 42}, Color::White.WithAlpha(0.7f), Box::Round)
        .At(Anchor::Center, -52, 66)
        ->transform.SetLocalAngle(35);
    return ball.transform;
}

// `pose` runs after the Build that passes it has returned, so it may refer to objects on the stage
// but not to that function's local values. The poses take `t` as going from 0 to 1, so a part from
// 0.1 to 0.6 lasts 1.5 of the 3 seconds.
void ActOut(Object& stage, std::function<void(float)> pose) {
    Animator& animator =
        stage.Add<Animator>().Add("Lesson", {.seconds = LessonSeconds, .pose = std::move(pose), .loop = true});
    animator.defaultClip = "Lesson";
    // Unscaled time keeps the lesson moving while the game's own time is slowed or stopped.
    animator.timeBase = TimeBase::Unscaled;
}

// The canvas group sits on the root and not on the bubble, so that it also covers what else the
// screen holds, such as the shade of the moves popup.
SpeechBubble& AddPointer(Object& root, std::string_view text, Vec2 tail) {
    root.Add<CanvasGroup>().blocksRaycasts = false;
    return *Kit::SpeechBubble(Kit::SafeArea(root), "Bubble", Translate(text), tail).Size(760, 200);
}

}  // namespace

Object& InfoPopup::Dress(std::string_view title, std::string_view text) {
    auto card = Kit::Popup(object, Translate(title), {880, 1100}, Tone::Blue);
    Object& stage = Kit::Panel(card, "Stage", {760, 520}, Palette::Lilac).At(Anchor::Top, 0, -390);
    // Pictures travel beyond the stage's edge, and without the clip they would show over the rest
    // of the card.
    stage.Add<RectClip>();
    Kit::Body(card, "Text", Translate(text)).At(Anchor::Bottom, 0, 340);
    Kit::Button(card, "Continue", Translate("Got it!"))
        .At(Anchor::Bottom, 0, 145)
        .OnClick(*this, &InfoPopup::OnCloseClicked);
    return stage;
}

void InfoPopup::OnCloseClicked() {
    UI_Close();
    UnpauseTimer();
}

// The first lesson comes before play has started, and closing it must not start the clock.
void InfoPopup::UnpauseTimer() {
    // Nothing happens if either is missing. Otherwise the clock runs on only if play has begun and
    // the level is not already won.
    const GameManager* game = GameManager::Instance();
    if (TimeLevelCounter* timer = TimeLevelCounter::Instance(); timer && game)
        timer->SetGameStarted(game->GameHasStarted() && !game->isSuccess);
}

TutorialTapAndHoldPopup& TutorialTapAndHoldPopup::Build(Object& root) {
    auto& popup = root.Add<TutorialTapAndHoldPopup>();
    Object& stage = popup.Dress("How to play", "Hold a finger down to inflate a balloon. Let go and it rises!");
    const auto addCaption = [&stage](std::string_view text) -> Object& {
        return Kit::Caption(stage, "Caption", Translate(text)).Size(250, 60).At(Anchor::BottomLeft, 145, 56);
    };
    auto& captions = stage.Add<TutorialLabelSelector>();
    captions.defaultLabel = addCaption("Hold down");
    captions.updatedLabel = addCaption("Tap & hold");
    Transform& ball = AddBall(stage, Tone::Pink, {});
    Transform& hand = Kit::Icon(stage, "Hand", "icons/hand", 190).At(Anchor::Center, 55, -150)->transform;
    // The hand shrinks to 0.82 as it presses and grows back from 0.6 to 0.7, where the second part
    // cancels the first. The ball swells in between, then rises to -70 + 520 = 450. That is past
    // the stage's half height of 260 by more than its radius of 144, so the loop's jump back is
    // out of sight.
    ActOut(stage, [&ball, &hand](float t) {
        hand.SetLocalScale(1 - 0.18f * (During(t, 0, 0.1f) - During(t, 0.6f, 0.7f)));
        ball.SetLocalScale(1.2f * During(t, 0.1f, 0.6f));
        ball.SetLocalPosition2D({0, -70 + 520 * During(t, 0.65f, 1)});
    });
    return popup;
}

TutorialSpecialAbilityPopup& TutorialSpecialAbilityPopup::Build(Object& root) {
    auto& popup = root.Add<TutorialSpecialAbilityPopup>();
    Object& stage = popup.Dress("Special balloons", "Some balloons have powers. Steel ones cannot be popped!");
    Transform& ball = Kit::Icon(stage, "Steel", "icons/steel", 300).At(Anchor::Center, -130, 0)->transform;
    Transform& enemy = Kit::Icon(stage, "Enemy", "locks/enemy_emblem", 130)->transform;
    // The enemy's path is a V on its side: from 470, -250 it comes in to 70, 0 at half time, then
    // leaves for 470, 250. The stage reaches only 380 from its centre, so the enemy is hidden
    // where the loop jumps.
    ActOut(stage, [&ball, &enemy](float t) {
        ball.SetLocalScale(0.4f + 0.6f * During(t, 0, 0.4f));
        enemy.SetLocalPosition2D({70 + 800 * std::abs(t - 0.5f), 500 * (t - 0.5f)});
    });
    return popup;
}

TutorialTrapEnemiesPopup& TutorialTrapEnemiesPopup::Build(Object& root) {
    auto& popup = root.Add<TutorialTrapEnemiesPopup>();
    Object& stage = popup.Dress("Trap enemies", "Enemies pop the balloon you hold. Box one in and it bursts!");
    Transform& enemy = Kit::Icon(stage, "Enemy", "locks/enemy_emblem", 130).At(Anchor::Center, 0, 180)->transform;
    Transform& left = AddBall(stage, Tone::Pink, {-190, 140});
    Transform& right = AddBall(stage, Tone::Gold, {190, 140});
    Transform& rising = AddBall(stage, Tone::Green, {});
    Transform& coins = Kit::Icon(stage, "Coins", "icons/coins", 130).At(Anchor::Center, 0, 180)->transform;
    // The side balls go through two whole sine waves, so they loop without a jump. The third ball
    // closes the box from below by 0.35. The enemy shakes, swells to 1.2 and vanishes at 0.75,
    // just as the coins start to grow on the same spot.
    ActOut(stage, [&](float t) {
        for (Transform* side : {&left, &right}) side->SetLocalScale(1 + 0.03f * std::sin(t * 4 * Pi));
        rising.SetLocalPosition2D({0, -400 + 390 * During(t, 0, 0.35f)});
        enemy.SetLocalAngle(14 * std::sin(t * 90) * During(t, 0.3f, 0.7f));
        enemy.SetLocalScale(t < 0.75f ? 0.8f + 0.4f * During(t, 0.35f, 0.75f) : 0);
        coins.SetLocalScale(During(t, 0.75f, 0.85f));
    });
    return popup;
}

TutorialBreakLockPopup& TutorialBreakLockPopup::Build(Object& root) {
    AddPointer(root, "Balloons pay the lock. Bring it down to 0 to break it!", Anchor::Top)
        .rect.SetAnchoredPosition({0, 60});
    return root.Add<TutorialBreakLockPopup>();
}

TutorialMovesPopup& TutorialMovesPopup::Build(Object& root) {
    Kit::Dim(root, Palette::Shade);
    auto& popup = root.Add<TutorialMovesPopup>();
    auto& slide = root.Add<Framework::ScreenSlideTransition>();
    slide.openDirection = slide.closeDirection = Framework::ScreenSlideTransition::Direction::Top;
    slide.openEase = Ease::OutQuad;
    slide.closeEase = Ease::InQuad;
    // OnOpening fills in the text through this reference, so it must be set before the screen
    // opens.
    popup.bubble = AddPointer(root, "", {0.28f, 1});
    return popup;
}

void TutorialMovesPopup::OnOpening() {
    // The clock hangs below the place of the moves counter.
    const bool timed = TimeLevelCounter::ReplacesMoves();
    bubble->label->SetText(Translate(timed ? "The clock is ticking, so make each balloon big!"
                                           : "Each balloon costs a move, so make them big!"));
    // Passing the present size back keeps what AddPointer chose. A timed level puts the bubble 100
    // lower.
    bubble->rect.SetPlace(Place::TopLeft(440, timed ? -430 : -330).Size(bubble->rect.Size()));
}

}  // namespace Gonflo
