/*
 * Plays voices on a pool of OpenAL sources, either to the default device or into a loopback that
 * Render reads. Start claims a channel, labels it with the voice's id and attaches the clip's
 * cached buffer. Tune and Stop find the channel by that id, so they do nothing once another voice
 * has taken it. Sources and buffers belong to the current context, so Open makes it current before
 * the constructor runs, and the connection outlasts them.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/audio/audio_clip.h"

namespace Engine {
namespace {

constexpr int ChannelCount = 48;

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

/// Keeps the error stream off the terminal while it lives. The sound libraries write there as they look for a device,
/// several lines each when there is none; the mixer says so in one.
class QuietErrors {
public:
    QuietErrors() {
        // Sends text that is already buffered to the real stream before the descriptor is swapped.
        std::fflush(stderr);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        // Keeps a duplicate of the real stream for the destructor. If this or the open above
        // fails, saved stays negative and the stream is left alone.
        saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;
    ~QuietErrors() {
        if (saved < 0) return;
        // Whatever was buffered in the quiet time must go to /dev/null, so it is flushed before
        // the real stream returns.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved = -1;
};

}  // namespace

struct AudioOutput::Connection {
    ALCdevice* device;
    bool loopback;
    ALCcontext* context = nullptr;

    // A context has to be released before it is destroyed, and destroyed before its device is
    // closed. A half-opened connection is handled too, since either pointer may be null.
    ~Connection() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    // Lives until the function returns, so it covers the making of the context as well as the
    // opening of the device.
    const QuietErrors quiet;
    return Open(std::make_unique<Connection>(alcOpenDevice(nullptr), false), nullptr);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback(int sampleRate) {
    // Pairs of a name and a value, ended by a zero.
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    return Open(std::make_unique<Connection>(alcLoopbackOpenDeviceSOFT(nullptr), true), format);
}

std::unique_ptr<AudioOutput> AudioOutput::Open(std::unique_ptr<Connection> connection, const int* attributes) {
    if (!connection->device) return nullptr;
    connection->context = alcCreateContext(connection->device, attributes);
    if (!connection->context || !alcMakeContextCurrent(connection->context)) return nullptr;
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(connection)));
}

AudioOutput::AudioOutput(std::unique_ptr<Connection> connection) : connection(std::move(connection)) {
    while (channels.size() < ChannelCount) {
        ALuint source = 0;
        alGenSources(1, &source);
        // A device may grant fewer sources than asked for; the pool is then as large as what it
        // gave.
        if (alGetError() != AL_NO_ERROR) break;
        channels.push_back({source});
    }
}

AudioOutput::~AudioOutput() {
    // Sources go first, because OpenAL refuses to delete a buffer that is still attached to one.
    // The context is still alive here, as members are destroyed after this body.
    for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

void AudioOutput::Start(VoiceId voice, const AudioClip& clip, Tuning tuning, bool loop) {
    Channel* channel = ClaimChannel();
    if (!channel) return;
    channel->voice = voice;
    channel->loop = loop;
    // The claimed source may still be playing an older voice, and OpenAL does not let the buffer
    // of a playing source be changed.
    alSourceStop(channel->source);
    alSourcei(channel->source, AL_BUFFER, ALint(BufferOf(clip)));
    alSourcei(channel->source, AL_LOOPING, loop);
    // Finds the channel by its voice, so the id must have been set above. Tuning before playing
    // keeps the first samples from using the last voice's volume and pitch.
    Tune(voice, tuning);
    alSourcePlay(channel->source);
}

void AudioOutput::Tune(VoiceId voice, Tuning tuning) {
    if (const Channel* channel = ChannelOf(voice)) {
        alSourcef(channel->source, AL_GAIN, tuning.volume);
        alSourcef(channel->source, AL_PITCH, tuning.pitch);
    }
}

void AudioOutput::Stop(VoiceId voice) {
    if (const Channel* channel = ChannelOf(voice)) alSourceStop(channel->source);
}

void AudioOutput::SetPaused(bool paused) {
    if (connection->loopback) return;
    if (paused)
        alcDevicePauseSOFT(connection->device);
    else
        alcDeviceResumeSOFT(connection->device);
}

std::vector<float> AudioOutput::Render(int sampleCount) {
    if (!connection->loopback || sampleCount <= 0) return {};
    std::vector<float> samples(sampleCount);
    alcRenderSamplesSOFT(connection->device, samples.data(), sampleCount);
    return samples;
}

unsigned AudioOutput::BufferOf(const AudioClip& clip) {
    // A clip not seen before gets a zero here, which is no real buffer's name. Later voices of the
    // same clip share the buffer, which is freed in the destructor.
    ALuint& buffer = buffers[clip.InstanceId()];
    if (!buffer) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(), ALsizei(std::span(clip.samples).size_bytes()),
                     clip.sampleRate);
    }
    return buffer;
}

AudioOutput::Channel* AudioOutput::ChannelOf(VoiceId voice) {
    const auto found = std::ranges::find(channels, voice, &Channel::voice);
    return found == channels.end() ? nullptr : &*found;
}

// Ids grow with time, so the lowest is the oldest: with loop 7 and voices 9 and 12 all sounding, 9
// is replaced. When loops hold the whole pool the answer is null, and Start drops the new sound.
AudioOutput::Channel* AudioOutput::ClaimChannel() {
    Channel* oldest = nullptr;
    for (Channel& channel : channels) {
        if (!IsSounding(channel.source)) return &channel;
        if (!channel.loop && (!oldest || channel.voice < oldest->voice)) oldest = &channel;
    }
    return oldest;
}

}  // namespace Engine
