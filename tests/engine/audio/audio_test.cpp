/*
 * Plays generated tones through the mixer and measures what comes out, then checks how clips are
 * loaded and how loud the shipped effects are. With a loopback open, a test pulls the output
 * itself through Render and judges it by its level and its count of cycles. The tests without one
 * watch IsPlaying and the log instead.
 */
#include <cstdlib>
#include <filesystem>
#include <numeric>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/storage/resources.h"
#include "support/world_test.h"

using namespace Engine;

namespace {

// A sine that peaks at 12000 of 32768, about 0.37 of full scale, which is a level of about 0.26.
AudioClip Tone(float hertz, float seconds) {
    AudioClip clip;
    for (int i = 0; i < seconds * clip.sampleRate; ++i)
        clip.samples.push_back(std::int16_t(12000 * std::sin(2 * Pi * hertz * i / clip.sampleRate)));
    return clip;
}

// The root mean square. The start value 0.0 makes the sum run in double. The span must not be
// empty, as the sum is divided by its size.
double Level(std::span<const float> samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

// Counts the steps from below zero up to it, one per wave: 440 Hz gives 44 in a tenth of a second.
// The count can be off by one, as a window may begin anywhere in a wave.
int Cycles(std::span<const float> samples) {
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    return cycles;
}

/// The loudest tenth of a second in decibels, with the bass cut and the treble raised as the ear does.
double Loudness(const AudioClip& clip) {
    // A low-pass filter of one pole: the state moves towards the sample and is returned. Taking it
    // from the sample leaves what lies above the given frequency.
    const auto follow = [&](double& state, double sample, double hertz) {
        return state += (sample - state) * (1 - std::exp(-2 * Pi * hertz / clip.sampleRate));
    };
    const std::size_t window = clip.sampleRate / 10;
    // Running sums of the energy, so that a window costs one subtraction. The zeros in front let
    // the first samples be measured too, as if silence came before them, and a clip shorter than
    // the window still works.
    std::vector<double> energyUpTo(window);
    double bass = 0, middle = 0, most = 0;
    for (const std::int16_t raw : clip.samples) {
        const double sample = raw / 32768.0;
        const double heard = sample - follow(bass, sample, 100) + 0.6 * (sample - follow(middle, sample, 1500));
        energyUpTo.push_back(energyUpTo.back() + heard * heard);
        most = std::max(most, energyUpTo.back() - energyUpTo[energyUpTo.size() - 1 - window]);
    }
    return 10 * std::log10(most / window);
}

class AudioTest : public Testing::WorldTest {
protected:
    /// A tenth of a second, once the output has settled on its new gain.
    std::vector<float> Listen() {
        // The frame carries changes of the source to the mixer, and the first 0.05 s are thrown
        // away because the gain is still moving in them.
        RunFrames();
        mixer.Render(0.05f);
        return mixer.Render(0.1f);
    }

    Mixer& mixer = Use<Mixer>();
    const AudioClip tone = Tone(440, 1);
    AudioSource& source = Object::Create("Source").Add<AudioSource>();
};

TEST_F(AudioTest, VolumeAndPitchReachTheOutputWhileItPlays) {
    ASSERT_TRUE(mixer.OpenLoopback());
    source.PlayOneShot(tone);
    const std::vector<float> plain = Listen();
    EXPECT_GT(Level(plain), 0.1);
    EXPECT_NEAR(Cycles(plain), 44, 1);

    source.volume = 0.25f;
    source.pitch = 2;
    const std::vector<float> changed = Listen();
    // A quarter of the volume gives a quarter of the level, and twice the pitch turns 440 Hz into
    // 880, so 88 cycles.
    EXPECT_NEAR(Level(changed) / Level(plain), 0.25, 0.02);
    EXPECT_NEAR(Cycles(changed), 88, 1);

    // At most 0.45 s of the one-second clip has been rendered so far, so the silence comes from
    // the object and not from the end of the clip.
    source.object.SetActive(false);
    EXPECT_LT(Level(Listen()), 0.001);
}

TEST_F(AudioTest, ALoopOutlastsItsClipAndAFloodOfOneShots) {
    ASSERT_TRUE(mixer.OpenLoopback());
    source.clip = tone;
    source.loop = true;
    source.Play();
    const AudioClip blip = Tone(2000, 0.1f);
    for (int i = 0; i < 200; ++i) source.PlayOneShot(blip);
    // Longer than two rounds of the loop and far longer than a blip. A blip still sounding would
    // add cycles of its 2000 Hz to the 44.
    mixer.Render(2.5f);
    EXPECT_NEAR(Cycles(Listen()), 44, 1);
}

TEST_F(AudioTest, PlayingFollowsRealTimeAndPitchWithoutADevice) {
    // Game time stands still, yet the clip ends: at double pitch it lasts 0.5 s, which lies
    // between the checks at 0.45 and 0.55 s.
    Time::SetScale(0);
    source.pitch = 2;
    source.PlayOneShot(tone);
    RunSeconds(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, SaysOnceThatItRunsSilentWhenThereIsNoDevice) {
    // A sound library that knows no way out finds no device, on any machine. It reads this when it is first called,
    // which is in this test, as each test runs on its own.
    setenv("ALSOFT_DRIVERS", "none", 1);
    EXPECT_FALSE(mixer.OpenDevice());
    EXPECT_THAT(TakeLog(Log::Level::Warning),
                testing::ElementsAre("There is no sound device, so the game runs silent"));

    source.PlayOneShot(tone);
    RunSeconds(0.5f);
    EXPECT_THAT(TakeLog(Log::Level::Warning), testing::IsEmpty());
}

TEST_F(AudioTest, KeepsTheSoundLibrariesQuietWhenTheyFindNoDevice) {
    // A card that no machine has: the libraries look for it, fail, and would each say so in lines of their own.
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CARD", "NoSuchCard", 1);
    testing::internal::CaptureStderr();
    const bool opened = mixer.OpenDevice();
    // Taken before the skip below, so that the capture is closed on that path as well.
    const std::string written = testing::internal::GetCapturedStderr();
    if (opened) GTEST_SKIP() << "a sound server here plays on any card";
    EXPECT_EQ(written, "");
    EXPECT_THAT(TakeLog(Log::Level::Warning),
                testing::ElementsAre("There is no sound device, so the game runs silent"));
}

TEST_F(AudioTest, RefusesWhatIsNoWholeClip) {
    const std::string wav = Resources::Text("sounds/SOUND_CLICK.wav");
    ASSERT_TRUE(AudioClip::FromWav(wav));
    // Nothing, one byte less than the 12 of a RIFF header, a cut soon after it, and a file that
    // lacks just its last two bytes.
    for (const std::size_t length : {0uL, 11uL, 30uL, wav.size() - 2})
        EXPECT_FALSE(AudioClip::FromWav(std::string_view(wav).substr(0, length))) << length;
    EXPECT_FALSE(AudioClip::Load("NoSuchSound"));
    EXPECT_FALSE(AudioClip::Load("../sounds/SOUND_CLICK"));
}

TEST_F(AudioTest, EveryEffectIsShortDistinctAndEvenlyLoud) {
    std::set<std::vector<std::int16_t>> heard;
    for (const std::filesystem::path path : Resources::List("sounds")) {
        if (path.extension() != ".sound" || path.stem() == "BackgroundLoop") continue;
        SCOPED_TRACE(path);
        const AudioClip* clip = AudioClip::Load(path.stem().string());
        ASSERT_TRUE(clip);
        EXPECT_LT(clip->Length(), 4.5f);
        EXPECT_NEAR(Loudness(*clip), -20, 3);
        // The end of a looping clip runs into its start, so it need not be near zero. Other clips
        // have to stop within 100 of 32768.
        const bool loops = Resources::Text(path.string()).find("\nloop ") != std::string::npos;
        EXPECT_TRUE(loops || std::abs(clip->samples.back()) < 100) << "It ends with a click";
        EXPECT_TRUE(heard.insert(clip->samples).second);
    }
    // Without this the test would pass if the folder listed no sounds.
    EXPECT_GT(heard.size(), 27u);
}

}  // namespace
