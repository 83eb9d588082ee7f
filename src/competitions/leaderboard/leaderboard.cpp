/*
 * Wraps the ranking layout with a canvas switch, a looping climb sound, a Next button and an end
 * callback. Show stores the callback and starts the layout. A show that is not skippable ends when
 * the layout reports that it is done, while a skippable one waits for Next. Every ending passes
 * through CallOnEnd, and a callback still being stored is what counts as showing.
 */
#include "competitions/leaderboard/leaderboard.h"

#include "competitions/leaderboard/leaderboard_layout.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas/canvas.h"
#include "framework/audio/sound_manager.h"
#include "framework/localization/qz_localization_manager.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {

Leaderboard& Leaderboard::Build(Object& root, int rows) {
    auto& leaderboard = root.Add<Leaderboard>();
    leaderboard.canvas = root.Add<Canvas>();
    leaderboard.canvas->SetEnabled(false);
    leaderboard.layout = AddUi<LeaderboardLayout>(root, "Layout");
    leaderboard.layout->rankUpdated.Subscribe(leaderboard, &Leaderboard::OnRankUpdated);
    leaderboard.rect.SetHeight(leaderboard.layout->HeightOf(rows));
    leaderboard.nextButton = Kit::Button(root, "EndShow", Translate("Next"), Theme::Tone::Blue)
                                 .At(Anchor::Bottom, 0, -100)
                                 .OnClick(leaderboard, &Leaderboard::Next)
                                 .Hidden()
                                 .Root();

    leaderboard.audioSource = root.Add<AudioSource>();
    leaderboard.audioSource->clip = AudioClip::Load(Clips::LeaderboardClimb);
    leaderboard.audioSource->loop = true;
    leaderboard.audioSource->volume = SoundManager::SoundVolumeRatio;
    return leaderboard;
}

void Leaderboard::Show(int previousScore, int newScore, std::function<void()> onComplete) {
    // This replaces a stored callback without running it, so a running show has to be ended before
    // the next one starts, or its points would be lost.
    onEnd = std::move(onComplete);
    SetCanvasVisibility(true);
    if (skippable) SetNextButtonActive(false);
    layout->Show(previousScore, newScore, [this] {
        if (!skippable) HideAndEndLeaderboard(true);
    });
}

bool Leaderboard::IsVisible() const {
    return canvas->Enabled();
}

void Leaderboard::Pause(bool pause) {
    layout->paused = pause;
    // The loop is for a climb that has somewhere to go: an animating player at rank 57 gets the
    // sound, while one already at rank 1 stays silent.
    const bool climbs = layout->IsAnimating() && layout->GetPlayerRank() > LeaderboardConst::FirstRank;
    if (!pause && climbs && SoundManager::IsActivate()) audioSource->Play();
}

void Leaderboard::Next() {
    if (!skippable) return;
    if (IsButtonVisible()) return HideAndEndLeaderboard(true);
    // With the button still hidden, a first press brings any pending change forward and runs the
    // callback. Once the button is visible, a second press hides the list, and the callback does
    // not run again, as it has been cleared.
    CancelButtonDisplay();
    CallOnEnd();
}

// The order matters to listeners: the layout stops first, then the visibility event is raised, and
// the callback runs last. FakeLeaderboard thus puts up the rank before the points are added.
void Leaderboard::HideAndEndLeaderboard(bool withVisibility) {
    layout->Hide();
    audioSource->Stop();
    if (withVisibility) SetCanvasVisibility(false);
    SetNextButtonActive(false);
    CallOnEnd();
}

void Leaderboard::CallOnEnd() {
    // The member is emptied before the call, so a second ending finds nothing to run, and a
    // callback that starts a new show does not have its own callback wiped afterwards.
    if (const auto end = std::exchange(onEnd, nullptr)) end();
}

void Leaderboard::SetCanvasVisibility(bool isVisible) {
    canvas->SetEnabled(isVisible);
    visibilityChanged.Raise(isVisible);
}

bool Leaderboard::IsButtonVisible() const {
    return nextButton->ActiveSelf();
}

void Leaderboard::SetNextButtonActive(bool isActive, float delay) {
    // The wish is stored first, as both the immediate and the delayed path read it when they act.
    // If true is asked for in 2 seconds and false at once after 1, the timer is stopped and the
    // button stays hidden.
    isButtonWanted = isActive;
    if (delay <= 0) return CancelButtonDisplay();
    buttonChange.Stop();
    buttonChange = CallAfter(
        *this, delay, [this] { nextButton->SetActive(isButtonWanted); }, TimeBase::Unscaled);
}

void Leaderboard::CancelButtonDisplay() {
    buttonChange.Stop();
    nextButton->SetActive(isButtonWanted);
}

void Leaderboard::OnRankUpdated() {
    // The climb loop ends here even when sound is off or the rank clip is absent. Only the single
    // sound after it depends on those.
    audioSource->Stop();
    const AudioClip* endOneShotSfx = AudioClip::Load(Clips::LeaderboardRank);
    if (endOneShotSfx && SoundManager::IsActivate()) audioSource->PlayOneShot(*endOneShotSfx);
}

}  // namespace Gonflo
