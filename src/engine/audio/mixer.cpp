/*
 * Keeps a list of voices with the time each has left, and mirrors it to an output if one is open.
 * AudioSource starts and stops voices, and Advance counts them down in the audio phase of the
 * frame. Whether something is playing is answered from this list, never from the device.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"

namespace Engine {
namespace {

constexpr float LowestPitch = 0.05f;
constexpr float HighestPitch = 4;
constexpr float Forever = std::numeric_limits<float>::infinity();

AudioOutput::Tuning TuningOf(const AudioSource& source) {
    // Unlike Clamp, fmin and fmax turn a NaN into a bound.
    return {std::fmin(std::fmax(source.volume, 0.f), 1.f),
            std::fmin(std::fmax(source.pitch, LowestPitch), HighestPitch)};
}

}  // namespace

Mixer::Mixer() {
    World& world = World::Current();
    world.Schedule(Phase::Audio, *this, [this] { Advance(); });
    world.pauseChanged.Subscribe(*this, [this](bool paused) {
        if (output) output->SetPaused(paused);
    });
}

// Defined here because the header only declares AudioOutput, which the unique pointer must see
// whole to delete.
Mixer::~Mixer() = default;

bool Mixer::OpenDevice() {
    // Closes the old output before the new one opens. Voices stay listed, but those already
    // playing are not started again on the new output.
    output.reset();
    output = AudioOutput::OpenDevice();
    if (!output) Log::Warning("There is no sound device, so the game runs silent");
    return output != nullptr;
}

bool Mixer::OpenLoopback() {
    output.reset();
    output = AudioOutput::OpenLoopback(LoopbackRate);
    return output != nullptr;
}

std::vector<float> Mixer::Render(float seconds) {
    return output ? output->Render(RoundToInt(seconds * LoopbackRate)) : std::vector<float>();
}

void Mixer::Start(const AudioSource& source, const AudioClip& clip, Role role) {
    const bool loop = role == Role::Main && source.loop;
    // Infinity stays infinity whatever is subtracted, so a loop lasts until it is stopped.
    voices.push_back({++lastVoiceId, source, role, loop ? Forever : clip.Length()});
    if (output) output->Start(lastVoiceId, clip, TuningOf(source), loop);
    // Raised once the voice is listed, so a listener that asks the source whether it is playing
    // hears yes.
    played.Raise(clip);
}

void Mixer::Stop(const AudioSource& source, Role role) {
    std::erase_if(voices, [&](const Voice& voice) {
        if (voice.source != &source || voice.role != role) return false;
        if (output) output->Stop(voice.id);
        return true;
    });
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source == &source; });
}

void Mixer::Advance() {
    for (Voice& voice : voices) {
        const AudioOutput::Tuning tuning = TuningOf(*voice.source);
        // Pitch shortens the real time a clip takes: 3 seconds at pitch 2 are used up after 1.5.
        // The clamped pitch is above zero, so a voice that does not loop runs out as time passes.
        voice.secondsLeft -= Time::UnscaledDelta() * tuning.pitch;
        if (output) output->Tune(voice.id, tuning);
    }
    // The device runs a little behind, so a voice that has ended here is left to ring out there.
    std::erase_if(voices, [](const Voice& voice) { return voice.secondsLeft <= 0; });
}

}  // namespace Engine
