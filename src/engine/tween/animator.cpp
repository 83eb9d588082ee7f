/*
 * Steps the current clip once per scheduled run: `Advance` moves the progress, poses, runs the
 * cues that were passed, then starts the following clip. Callbacks may call `Play` in the middle
 * of this, which `playCount` reveals.
 */
#include "engine/tween/animator.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Engine {

Animator& Animator::Add(std::string name, Clip clip) {
    clips.insert_or_assign(std::move(name), std::move(clip));
    return *this;
}

float Animator::Length(std::string_view name) const {
    return Has(name) ? clips.find(name)->second.seconds : 0;
}

void Animator::Play(std::string_view name, float normalizedTime) {
    const auto found = clips.find(name);
    if (found == clips.end()) return Log::Warning("{} has no clip \"{}\"", object.Path(), name);
    current = found->first;
    progress = normalizedTime;
    playing = true;
    ++playCount;
    if (found->second.pose) found->second.pose(Clamp01(progress));
}

void Animator::Awake() {
    World::Current().Schedule(Phase::Clips, *this, [this] {
        if (playing && IsActiveAndEnabled()) Advance();
    });
}

void Animator::OnEnable() {
    // A clip interrupted by disabling just the component is still marked as playing, and resumes
    // instead.
    if (!playing && !defaultClip.empty()) Play(defaultClip);
}

void Animator::OnDisable() {
    if (!object.ActiveInTree()) Stop();
}

void Animator::Advance() {
    constexpr float Tolerance = 1e-5f;
    // A copy, because `current` changes when a cue or `next` starts another clip.
    const std::string name = current;
    const Clip& clip = clips.at(name);
    const float before = progress;
    progress += clip.seconds > 0 ? Time::Delta(timeBase) * speed / clip.seconds : 1;
    const bool ended = !clip.loop && progress >= 1 - Tolerance;
    if (ended) progress = 1;
    if (clip.pose) clip.pose(clip.loop ? Repeat(progress, 1) : progress);

    const int run = playCount;
    for (const Clip::Cue& cue : clip.cues) {
        // Moves the cue into the present loop: going from 1.2 to 1.3, a cue at 0.25 is due at
        // 1.25. One due exactly at the new progress waits for the next step, unless the clip ends
        // here.
        const float due = cue.at + (clip.loop ? std::ceil(before - cue.at) : 0);
        if (due >= before && (due < progress || ended)) cue.call();
        if (run != playCount) return;
    }
    if (!ended) return;
    playing = false;
    // Precedes the event, so a listener that calls `Play` has the last word.
    if (!clip.next.empty()) Play(clip.next);
    finished.Raise(name);
}

}  // namespace Engine
