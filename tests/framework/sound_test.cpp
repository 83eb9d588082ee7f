/*
 * Plays sounds through the mixer and checks which clips start, how loud and how long they are, and
 * how many sources are still sounding. The base fixture notes the name of each clip the mixer
 * reports as played. One derived fixture launches SoundManager, which plays effects by id through
 * static calls. The other feeds an AudioManager a small JSON database and tests its limits, loops
 * and music.
 */
#include <numeric>
#include <set>

#include "engine/audio/mixer.h"
#include "engine/storage/prefs.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/button_on_clicked_sound.h"
#include "framework/audio/qz_audio_source.h"
#include "framework/audio/sound_manager_dico_sound_so.h"
#include "framework/injection/auto_injector.h"
#include "framework_test.h"

using namespace Engine;
using namespace Framework;
using namespace Gonflo;
using namespace Gonflo::SoundFX;
using namespace testing;

namespace {

class SoundTest : public Testing::FrameworkTest {
protected:
    SoundTest() {
        Use<Mixer>().played.Subscribe(*this, [this](const AudioClip& clip) { notes.push_back(clip.name); });
    }

    // Counts sources that are playing now, whereas the notes list the clips that were started.
    // Loops and music are told apart from stopped sounds this way.
    static int SoundingCount() {
        return int(std::ranges::count_if(FindAllInScene<AudioSource>(), &AudioSource::IsPlaying));
    }
};

class SoundManagerTest : public SoundTest {
protected:
    // Binds the AudioManager before building the SoundManager, then lets time pass. The default of
    // 1.5 s is enough for the manager to be ready, while the 0.1 s used in one test is not.
    void Launch(float seconds = 1.5f) {
        Install([](Installer& project) { project.FromNewComponent<AudioManager>(); });
        manager = Instantiate("SoundManager", nullptr, [](Object& root) -> SoundManager& {
            root.Add<AutoInjector>();
            return SoundManager::Build(root);
        });
        RunSeconds(seconds);
    }
    AudioSource& SourceOf(const char* id) { return manager->object.Find(id)->Require<AudioSource>(); }

    Engine::Ref<SoundManager> manager;
};

TEST_F(SoundManagerTest, EffectsWaitForReadinessAndForTheMuteToLift) {
    Launch(0.1f);
    // Comes before the manager is ready. The effect is dropped, not queued, since it is missing
    // from the notes even after the wait.
    SoundManager::FORCEPlayFX(BALLOON_DONE);
    RunSeconds(1.5f);
    // The mute for ads has not been lifted yet, so PlayFX stays silent where FORCEPlayFX gets
    // through.
    SoundManager::PlayFX(SOUND_CLICK);
    SoundManager::FORCEPlayFX(SOUND_COIN);
    EXPECT_THAT(TakeNotes(), ElementsAre(Clips::BackgroundLoop, SOUND_COIN));

    // The manager outlives the scene. From here on the mute is off, an unknown id is ignored
    // without an error, and each known id plays its clip.
    LoadScene();
    SoundManager::SetShowingAds(false);
    SoundManager::PlayFX("NoSuchSound");
    for (const char* id : All) SoundManager::PlayFX(id);
    EXPECT_THAT(TakeNotes(), ElementsAreArray(All));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SoundManagerTest, VolumeAndPitchStayWithTheIdAndAreHeard) {
    Launch();
    ASSERT_TRUE(Use<Mixer>().OpenLoopback());
    SoundManager::SetShowingAds(false);
    // Renders one second and takes the root of the summed squares. This grows in proportion to the
    // volume, so for one clip the ratio of two results is the ratio of their volumes.
    const auto heard = [] {
        const std::vector<float> samples = Use<Mixer>().Render(1);
        return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0));
    };
    SoundManager::PlayFX(SOUND_TAC);
    const double usual = heard();
    SoundManager::PlayFX(SOUND_TAC, Vec3(0), 0.25f);
    EXPECT_NEAR(heard() / usual, 0.25 / SoundManager::SoundVolumeRatio, 0.02);
    // No volume is given this time, and the 0.25 from the previous call must still apply.
    SoundManager::PlayFX(SOUND_TAC);
    EXPECT_NEAR(heard() / usual, 0.25 / SoundManager::SoundVolumeRatio, 0.02);

    // A higher pitch is over sooner.
    const auto heardFor = [] {
        const std::vector<float> samples = Use<Mixer>().Render(1);
        // Searches from the end for the last sample that isn't zero, which gives the part of the
        // second the sound lasted: 0.5 if it ends halfway. The clip has to be shorter than the
        // second rendered.
        const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), [](float s) { return s != 0; });
        return double(samples.rend() - last) / double(samples.size());
    };
    SoundManager::PlayFX(SOUND_MERGE);
    const double length = heardFor();
    // Twice the pitch plays the samples twice as fast, so the sound lasts half as long. The next
    // call names no pitch and must still take half the time.
    SoundManager::PlayFX(SOUND_MERGE, 2.f);
    EXPECT_NEAR(heardFor() / length, 0.5, 0.02);
    SoundManager::PlayFX(SOUND_MERGE);
    EXPECT_NEAR(heardFor() / length, 0.5, 0.02);
    EXPECT_EQ(SourceOf(SOUND_MERGE).pitch, 2.f);
    SoundManager::StopFX(SOUND_MERGE);
    // Leaves room for a small remainder after the stop instead of asking for exact silence.
    EXPECT_LT(heard(), usual / 20);
}

TEST_F(SoundManagerTest, TheSwitchStartsOnAndIsSavedAtOnce) {
    Launch();
    // Launching alone writes both values, before the player has touched the switch.
    EXPECT_EQ(Prefs::ToJson(), Json::Object({{"ButtonSound", 1}, {"first_time_abtest_sound_on", 1.f}}));
    SoundManager::OnClicked();
    SoundManager::FORCEPlayFX(SOUND_COIN);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("ButtonSound", -1), 0);
    EXPECT_FALSE(Prefs::HasUnflushedChanges());
    EXPECT_FALSE(Resolve<AudioManager>().IsSoundEnabled());
    // Switching off also ends the background loop, and even a forced effect starts nothing.
    EXPECT_EQ(SoundingCount(), 0);
}

TEST_F(SoundManagerTest, APlayerWhoSwitchedOffHearsNothingUntilTheySwitchOn) {
    // Planting this flag makes the launch look like a later one. No ButtonSound is stored, so the
    // sound starts switched off instead of on.
    Prefs::SetFloat("first_time_abtest_sound_on", 1);
    Launch();
    SoundManager::SetShowingAds(false);
    auto& button = Object::Create("Button").Add<Button>();
    button.object.Add<ButtonOnClickedSound>();
    button.Click();
    EXPECT_THAT(notes, IsEmpty());

    // Switching on starts the background loop, and the same button is now heard. The first click
    // was lost, not saved up.
    SoundManager::OnClicked();
    button.Click();
    EXPECT_THAT(notes, ElementsAre(Clips::BackgroundLoop, SOUND_CLICK));
}

TEST_F(SoundManagerTest, AMissingClipSilencesOnlyItsOwnId) {
    // Has to be replaced before Launch, so that the manager starts with these entries. Only the
    // clip that A names is reported as missing, and C still plays.
    SoundManagerDicoSoundSO::Instance().dicSound = {{"A", "Lost"}, {"B", ""}, {"C", SOUND_COIN}};
    Launch();
    for (const char* id : {"A", "B", "C"}) SoundManager::FORCEPlayFX(id);
    EXPECT_THAT(notes, ElementsAre(Clips::BackgroundLoop, SOUND_COIN));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Lost")));
}

TEST_F(SoundManagerTest, EveryIdHasAClipOfItsOwn) {
    const SoundFXDictionary& dicSound = SoundManagerDicoSoundSO::Instance().dicSound;
    // Holds the raw samples, so two ids whose clips have different names but the same recording
    // count as one and make the sizes differ.
    std::set<std::vector<std::int16_t>> distinct;
    for (const auto& [id, clipName] : dicSound) {
        const AudioClip* clip = AudioClip::Load(clipName);
        ASSERT_TRUE(clip) << id;
        EXPECT_LT(clip->Length(), 2.5f) << id;
        distinct.insert(clip->samples);
    }
    EXPECT_EQ(distinct.size(), dicSound.size());
}

TEST(SoundDictionaryTest, IdsBecomeIdentifiers) {
    // Spaces vanish and raise the letter after them, other unfit characters become an underscore,
    // and a leading digit gets one in front. "2 big coins" thus becomes _2BigCoins, and a valid
    // name such as Tick is left as it is.
    for (const auto& [name, identifier] :
         {std::pair{"pop 2!", "pop2_"}, {"2 big coins", "_2BigCoins"}, {"  a", "_A"}, {"Tick", "Tick"}})
        EXPECT_EQ(SoundManagerDicoSoundSO::ConvertToValidIdentifier(name), identifier) << name;
}

class AudioManagerTest : public SoundTest {
protected:
    AudioManagerTest() {
        // The clips differ in their limits: SpinAward may sound twice at once, while
        // PrizeWheelTick needs 0.1 s between starts. The last group names a clip that is not in
        // audioList.
        audio.Init(AudioDatabase::FromJson(Json::Parse(R"({
            "InitialAudioPoolSize": 1,
            "audioList": [{"Clip": "SpinAward", "MaxCount": 2}, {"Clip": "PrizeWheelTick", "TimeBetween": 0.1}],
            "groups": [{"Name": "Awards", "Clips": ["SpinAward"]}, {"Name": "Empty", "Clips": []},
                       {"Name": "Unlisted", "Clips": ["SpinEffect"]}]})")));
    }

    /// How many of that many tries, a frame apart, start a sound.
    int Try(const char* key, int tries) {
        // Only starts from this call are counted. Later checks of notes also rely on the list
        // having been emptied here.
        notes.clear();
        for (; tries > 0; --tries) {
            audio.PlayOneShot(key);
            RunFrames();
        }
        return int(notes.size());
    }

    // As a member it is built before the constructor body runs, which then calls Init on it.
    AudioManager& audio = Object::Create("Audio").Add<AudioManager>();
};

TEST_F(AudioManagerTest, EachClipKeepsToItsLimits) {
    // All five tries fall within the 0.1 s gap, so only the first one plays. Three more frames
    // take the clip past the gap.
    EXPECT_EQ(Try("PrizeWheelTick", 5), 1);
    RunFrames(3);
    EXPECT_EQ(Try("PrizeWheelTick", 1), 1);
    // Stopping everything also forgets the gap, so the next try plays although only one frame has
    // passed.
    audio.StopAllSounds();
    EXPECT_EQ(Try("PrizeWheelTick", 1), 1);

    // Binding a clip that the database already has does not raise its limit to 9. The group and
    // the clip's own name share the limit of 2, so the four tries give two sounds.
    audio.BindAudio({.clip = AudioClip::Load("SpinAward"), .maxCount = 9});
    EXPECT_EQ(Try("Awards", 1) + Try("SpinAward", 3), 2);
    const int objects = world.ObjectCount();
    RunSeconds(AudioClip::Load("SpinAward")->Length());
    EXPECT_EQ(Try("SpinAward", 3), 2);
    // Once the clips have ended their sources are used again, so playing two more adds no objects.
    EXPECT_EQ(world.ObjectCount(), objects);
}

TEST_F(AudioManagerTest, UnknownKeysPlayNothing) {
    EXPECT_EQ(Try("Unknown", 1) + Try("Empty", 1) + Try("Unlisted", 1), 0);
    // PlayLoop looks for clips and not for groups, so "Awards" is unknown to it. The handle it
    // returns can still be stopped.
    audio.PlayLoop("Awards").Stop();
    audio.PlayMusic("Unknown");
    EXPECT_THAT(TakeErrors(), ElementsAre("[Audio] AudioClip not found in database: SpinEffect",
                                          "[Audio] AudioClip not found in database: Awards",
                                          "[Audio] AudioClip not found in database: Unknown"));
    // Binding the clip at run time is enough for the group that names it to start working.
    audio.BindAudio({AudioClip::Load("SpinEffect")});
    EXPECT_EQ(Try("Unlisted", 1), 1);
}

TEST_F(AudioManagerTest, AStaleHandleStopsNobodyElsesLoop) {
    const LoopingAudio stopped = audio.PlayLoop("SpinAward");
    stopped.Stop();
    const LoopingAudio swept = audio.PlayLoop("SpinAward");
    audio.StopAllSounds();
    // This loop may be given a source that the earlier handles once pointed to. Stopping them must
    // leave it alone, and after five seconds it is still the one sound playing.
    audio.PlayLoop("SpinAward");
    stopped.Stop();
    swept.Stop();
    RunSeconds(5);
    EXPECT_EQ(SoundingCount(), 1);
}

TEST_F(AudioManagerTest, ThereIsOneMusicWithASwitchOfItsOwn) {
    audio.PlayMusic("PrizeWheelTick");
    audio.PlayMusic("SpinAward");
    audio.PlayLoop("SpinAward");
    // Ends the loop but not the music. SpinAward had already replaced PrizeWheelTick, so one
    // source is left.
    audio.TurnOffSounds();
    EXPECT_EQ(Try("SpinAward", 1), 0);
    EXPECT_EQ(SoundingCount(), 1);

    audio.TurnOffMusic();
    // Music asked for while it is off makes no sound but is remembered. Switching on starts
    // PrizeWheelTick and not the earlier SpinAward.
    audio.PlayMusic("PrizeWheelTick");
    EXPECT_EQ(SoundingCount(), 0);
    audio.TurnOnMusic(true);
    EXPECT_THAT(notes, ElementsAre("PrizeWheelTick"));
}

}  // namespace
