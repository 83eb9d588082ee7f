/*
 * Draws the clock, its bar and its stars from values that it is given, and keeps no count of the
 * time left. ShowTime writes the label and the bar at once, while ShowStars only stores an index
 * that Update eases the stars towards. The warning is a flag and an age: Update advances the age
 * and derives the throb from it.
 */
#include "gameplay/timed/timer_panel.h"

#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {
namespace {

constexpr Vec2 BarSize{212, 22};
constexpr float StarSize = 46;
constexpr float StarSeconds = 0.25f;
constexpr float ThrobScale = 0.18f;
/// How long the warning throbs, one beat a second.
constexpr float WarningSeconds = 3;

}  // namespace

TimerPanel& TimerPanel::Build(Object& root, std::span<const float> starShares) {
    auto& panel = root.Add<TimerPanel>();
    Kit::Panel(root, "Ground", {}).Fill();
    panel.clock = Kit::Icon(root, "Clock", "icons/clock", 58).At(Anchor::Top, -72, -36).Root();
    panel.timeTxt = Kit::Text(root, "Time", "", Type::Plain(58, Color::White)).Width(150).At(Anchor::Top, 36, -35);

    const auto bar = Kit::ProgressBar(root, "Bar").Size(BarSize.x, BarSize.y).At(Anchor::Bottom, 8, 27);
    panel.progressBar = bar;
    for (const float share : starShares) {
        // The share is used as a fraction of the bar's width: 0.25 lies 53 units along the 212.
        const auto place = Kit::Icon(bar, "Place", "icons/star_empty", StarSize).At({share, 0.5f}, 0, 2);
        // The full star is a child of the empty one, so the empty one remains as it shrinks.
        panel.starObjects.emplace_back(Kit::Icon(place, "Star", "icons/star", StarSize).Root());
    }
    return panel;
}

void TimerPanel::ShowTime(float seconds, float share) {
    // Rounded down, so 0.9 seconds left already reads as zero.
    timeTxt->SetText(Kit::MinutesAndSeconds(FloorToInt(seconds)));
    progressBar->fillAmount = share;
}

void TimerPanel::ShowStars(int index) {
    starIndex = index;
}

void TimerPanel::PlayWarning() {
    warns = true;
    warningAge = 0;
    timeTxt->SetTextColor(Tone::Pink.top);
    progressBar->tone = Tone::Pink;
}

void TimerPanel::RewindWarning() {
    warns = false;
    timeTxt->SetTextColor(Color::White);
    progressBar->tone = Tone::Green;
    clock->transform.SetLocalScale(1);
}

bool TimerPanel::IsWarningPlaying() const {
    return warns && warningAge < WarningSeconds;
}

// Posed each frame, because leaving a level kills every tween and this panel stays.
void TimerPanel::Update() {
    for (int i = 0; i < std::ssize(starObjects); ++i) {
        Transform& star = starObjects[i]->transform;
        star.SetLocalScale(MoveTowards(star.LocalScale().x, i <= starIndex ? 1 : 0, Time::Delta() / StarSeconds));
    }
    if (warns) warningAge += Time::Delta();
    // The sine is zero at whole seconds and peaks halfway at a scale of 1.18, so the throb ends at
    // 3 seconds without a jump.
    clock->transform.SetLocalScale(IsWarningPlaying() ? 1 + ThrobScale * std::abs(std::sin(Pi * warningAge)) : 1);
}

}  // namespace Gonflo
