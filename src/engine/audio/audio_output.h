#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

struct AudioClip;

/// The mixer's way out: an OpenAL device with a fixed number of channels.
class AudioOutput {
public:
    using VoiceId = std::uint64_t;

    struct Tuning {
        float volume;
        float pitch;
    };

    /// Both give null when OpenAL refuses.
    static std::unique_ptr<AudioOutput> OpenDevice();
    static std::unique_ptr<AudioOutput> OpenLoopback(int sampleRate);
    AudioOutput(const AudioOutput&) = delete;
    ~AudioOutput();

    /// When every channel is busy, the oldest voice that is not a loop gives way.
    void Start(VoiceId voice, const AudioClip& clip, Tuning tuning, bool loop);
    /// These two ignore a voice that has lost its channel.
    void Tune(VoiceId voice, Tuning tuning);
    void Stop(VoiceId voice);
    void SetPaused(bool paused);
    /// Empty unless this is a loopback output.
    std::vector<float> Render(int sampleCount);

private:
    struct Connection;
    struct Channel {
        unsigned source;
        VoiceId voice = 0;
        bool loop = false;
    };

    static std::unique_ptr<AudioOutput> Open(std::unique_ptr<Connection> connection, const int* attributes);
    explicit AudioOutput(std::unique_ptr<Connection> connection);
    unsigned BufferOf(const AudioClip& clip);
    Channel* ChannelOf(VoiceId voice);
    Channel* ClaimChannel();

    std::unique_ptr<Connection> connection;
    std::vector<Channel> channels;
    /// By the clip's instance id.
    std::unordered_map<std::uint64_t, unsigned> buffers;
};

}  // namespace Engine
