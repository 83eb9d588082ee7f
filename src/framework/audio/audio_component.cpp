/*
 * Starts and ends the sound of one pooled object. Both Init methods go through Prepare, which sets
 * the object up for the new play. A one-shot then ends itself through FinishAfter, while a loop
 * goes on until it is stopped from outside.
 */
#include "framework/audio/audio_component.h"

#include "framework/utility/id_generator.h"

namespace Talvik::AudioFramework {

using namespace Engine;

void AudioComponent::InitOneShot(const AudioData& data, float pitch, std::function<void(int)> onClipFinished) {
    Prepare(data, pitch, false);
    audioSource.PlayOneShot(*data.clip);
    StartRoutine(FinishAfter(data.clip->Length(), std::move(onClipFinished)));
}

void AudioComponent::InitLoop(const AudioData& data, float pitch) {
    Prepare(data, pitch, true);
    audioSource.clip = data.clip;
    audioSource.Play();
}

void AudioComponent::Dispose() {
    audioSource.clip = nullptr;
    audioData = nullptr;
}

void AudioComponent::Prepare(const AudioData& data, float pitch, bool loop) {
    // A pooled object may still have the wait of its last one-shot running. That has to end before
    // the id changes, or it would stop the new sound and report the new id.
    StopAllRoutines();
    id = Framework::IdGenerator::GetNewId();
    audioData = &data;
    audioSource.volume = data.volume;
    audioSource.pitch = pitch;
    audioSource.loop = loop;
}

// The callback is taken by value, so that the coroutine owns it during the wait. It is called
// last, because it may hand this object back to the pool.
Routine AudioComponent::FinishAfter(float seconds, std::function<void(int)> onClipFinished) {
    co_await Seconds(seconds);
    StopPlaying();
    onClipFinished(id);
}

}  // namespace Talvik::AudioFramework
