/*
 * Passes its calls to the world's Mixer, under a role that lets Play replace the main clip without
 * cutting off one-shots. Starting needs an active source but stopping does not, because OnDisable
 * runs when the source already counts as inactive.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace Engine {

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    Use<Mixer>().Stop(*this, Mixer::Role::Main);
    Use<Mixer>().Start(*this, *clip, Mixer::Role::Main);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
    if (IsActiveAndEnabled()) Use<Mixer>().Start(*this, oneShot, Mixer::Role::OneShot);
}

void AudioSource::Stop() {
    Use<Mixer>().Stop(*this, Mixer::Role::Main);
    Use<Mixer>().Stop(*this, Mixer::Role::OneShot);
}

bool AudioSource::IsPlaying() const {
    return Use<Mixer>().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace Engine
