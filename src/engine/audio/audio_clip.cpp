/*
 * Turns WAV bytes into 16-bit samples and caches the outcome by name in a service of the world.
 * Load fetches the file and hands it to FromWav, which walks the chunks to find the format and the
 * data, and refuses what it cannot play.
 */
#include "engine/audio/audio_clip.h"

#include "engine/storage/resources.h"

namespace Engine {
namespace {

constexpr std::size_t FileHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::size_t FormatSize = 16;
constexpr std::uint32_t Uncompressed = 1;

struct LoadedClips {
    std::map<std::string, std::optional<AudioClip>, std::less<>> byName;
};

// Goes from the last byte down, so that later bytes weigh more: 44 AC 00 00 gives 0x0000AC44, or
// 44100.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    while (size-- > 0) value = value << 8 | std::uint8_t(bytes[at + size]);
    return value;
}

/// The body of the first chunk of that name, if it is there whole.
std::optional<std::string_view> FindChunk(std::string_view chunks, std::string_view name) {
    while (chunks.size() >= ChunkHeaderSize) {
        const std::size_t size = LittleEndian(chunks, 4, 4);
        if (size > chunks.size() - ChunkHeaderSize) break;
        if (chunks.starts_with(name)) return chunks.substr(ChunkHeaderSize, size);
        // Chunks are padded to an even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14. The
        // minimum covers a last chunk whose pad byte is absent.
        chunks.remove_prefix(std::min(chunks.size(), ChunkHeaderSize + size + size % 2));
    }
    return std::nullopt;
}

}  // namespace

const AudioClip* AudioClip::Load(std::string_view name) {
    // A failed load leaves an empty entry, so the file is not tried again. Map entries stay in
    // place as others are added, which keeps the returned pointers valid.
    const auto [entry, isNew] = Use<LoadedClips>().byName.try_emplace(std::string(name));
    std::optional<AudioClip>& clip = entry->second;
    if (isNew) {
        clip = FromWav(Resources::TryText(fmt::format("sounds/{}.wav", name)).value_or(""));
        if (clip) clip->name = name;
    }
    return clip ? &*clip : nullptr;
}

std::optional<AudioClip> AudioClip::FromWav(std::string_view bytes) {
    if (bytes.size() < FileHeaderSize || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    const auto format = FindChunk(bytes.substr(FileHeaderSize), "fmt ");
    const auto data = FindChunk(bytes.substr(FileHeaderSize), "data");
    if (!format || format->size() < FormatSize || !data) return std::nullopt;

    const std::uint32_t encoding = LittleEndian(*format, 0, 2), channels = LittleEndian(*format, 2, 2);
    const int sampleRate = int(LittleEndian(*format, 4, 4));
    const std::uint32_t bits = LittleEndian(*format, 14, 2);
    if (encoding != Uncompressed || channels != 1 || bits != 16 || sampleRate <= 0) return std::nullopt;

    AudioClip clip;
    clip.sampleRate = sampleRate;
    // An odd last byte is dropped: 7 bytes give 3 samples.
    clip.samples.resize(data->size() / 2);
    for (std::size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = std::int16_t(LittleEndian(*data, 2 * i, 2));
    return clip;
}

}  // namespace Engine
