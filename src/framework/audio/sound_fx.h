/*
 * Gives the names of sounds as constants, so that a misspelt one fails to compile instead of
 * failing to play. The ids in SoundFX go to SoundManager and are also gathered in All, for code
 * that has to go through them; the names in Clips are for AudioClip::Load and as keys of the
 * AudioManager, and have no such list.
 */
#pragma once

/// The ids that `SoundManager` plays. Each is also the name of its recipe in content/sounds.
namespace Gonflo::SoundFX {

// Each text repeats the name of its constant, letter for letter and in the same case. The compiler
// does not compare the two, so a slip inside the quotes shows only when the sound is looked up. To
// rename an id, change the constant, its text, its entry in All and its recipe together.
inline constexpr const char* AUDIENCE_Clapping_Hall_01_Crop1_stereo = "AUDIENCE_Clapping_Hall_01_Crop1_stereo";
// These are plain pointers to text, so == between two of them compares addresses. Compare them as
// std::string_view where the letters matter.
inline constexpr const char* BALLOON_DONE = "BALLOON_DONE";
inline constexpr const char* BALLOON_POP_2 = "BALLOON_POP_2";
inline constexpr const char* BUTTON_PRESSED = "BUTTON_PRESSED";
// This and BALLOON_POP_2 are separate ids with separate recipes, in spite of the similar names.
inline constexpr const char* POP_BALLOON = "POP_BALLOON";
inline constexpr const char* PUZZLE_Success_Guitar_2_Three_Note_Dry_stereo =
    "PUZZLE_Success_Guitar_2_Three_Note_Dry_stereo";
inline constexpr const char* PUZZLE_Success_Xylophone_2NOTES = "PUZZLE_Success_Xylophone_2NOTES";
// The ids stand in alphabetical order, here and in All, which makes it easy to check one list
// against the other.
inline constexpr const char* SOUND_AHH = "SOUND_AHH";
inline constexpr const char* SOUND_BEEP_321 = "SOUND_BEEP_321";
inline constexpr const char* SOUND_BEEP_START = "SOUND_BEEP_START";
inline constexpr const char* SOUND_BHOOS = "SOUND_BHOOS";
inline constexpr const char* SOUND_BIG_COLLECT = "SOUND_BIG_COLLECT";
inline constexpr const char* SOUND_BOOSTER = "SOUND_BOOSTER";
inline constexpr const char* SOUND_BOUNCE = "SOUND_BOUNCE";
inline constexpr const char* SOUND_BREAK_LEG = "SOUND_BREAK_LEG";
inline constexpr const char* SOUND_CHECKPOINT = "SOUND_CHECKPOINT";
inline constexpr const char* SOUND_CHEST_OPEN = "SOUND_CHEST_OPEN";
inline constexpr const char* SOUND_CLAP = "SOUND_CLAP";
inline constexpr const char* SOUND_CLAP_AND_CHEERS = "SOUND_CLAP_AND_CHEERS";
inline constexpr const char* SOUND_CLAP_BONUS_CHESS_END = "SOUND_CLAP_BONUS_CHESS_END";
// ButtonOnClickedSound plays this one for a click, together with a light haptic impact, so a
// change to its recipe is heard on every button that uses that component.
inline constexpr const char* SOUND_CLICK = "SOUND_CLICK";
inline constexpr const char* SOUND_COIN = "SOUND_COIN";
inline constexpr const char* SOUND_FANFARE = "SOUND_FANFARE";
inline constexpr const char* SOUND_FIREWORK_LAUNCH = "SOUND_FIREWORK_LAUNCH";
inline constexpr const char* SOUND_FREEZE = "SOUND_FREEZE";
inline constexpr const char* SOUND_GET_KEY_IN_GAME = "SOUND_GET_KEY_IN_GAME";
inline constexpr const char* SOUND_IMPACT = "SOUND_IMPACT";
inline constexpr const char* SOUND_INCREMENTAL_EARNINGS = "SOUND_INCREMENTAL_EARNINGS";
inline constexpr const char* SOUND_INCREMENTAL_MOVE = "SOUND_INCREMENTAL_MOVE";
inline constexpr const char* SOUND_INCREMENTAL_SPEED = "SOUND_INCREMENTAL_SPEED";
inline constexpr const char* SOUND_JUMP = "SOUND_JUMP";
inline constexpr const char* SOUND_LOSER = "SOUND_LOSER";
inline constexpr const char* SOUND_MERGE = "SOUND_MERGE";
inline constexpr const char* SOUND_METAL_BAR = "SOUND_METAL_BAR";
inline constexpr const char* SOUND_OHH = "SOUND_OHH";
inline constexpr const char* SOUND_ONE_NOTE_UI_KEY = "SOUND_ONE_NOTE_UI_KEY";
inline constexpr const char* SOUND_PAPER = "SOUND_PAPER";
inline constexpr const char* SOUND_PROGRESS = "SOUND_PROGRESS";
inline constexpr const char* SOUND_PUFFING = "SOUND_PUFFING";
inline constexpr const char* SOUND_SHOT_BULLET = "SOUND_SHOT_BULLET";
inline constexpr const char* SOUND_SHRINK = "SOUND_SHRINK";
inline constexpr const char* SOUND_STEP = "SOUND_STEP";
inline constexpr const char* SOUND_STOMP = "SOUND_STOMP";
inline constexpr const char* SOUND_SUCCESS = "SOUND_SUCCESS";
inline constexpr const char* SOUND_TAC = "SOUND_TAC";
inline constexpr const char* SOUND_THREE_NOTES_UI_KEY = "SOUND_THREE_NOTES_UI_KEY";
inline constexpr const char* SOUND_TOO_BAD = "SOUND_TOO_BAD";
inline constexpr const char* SOUND_TWO_NOTES_UI_KEY = "SOUND_TWO_NOTES_UI_KEY";
inline constexpr const char* SOUND_UNLOCK_CHESS = "SOUND_UNLOCK_CHESS";
inline constexpr const char* SOUND_UPGRADE = "SOUND_UPGRADE";
inline constexpr const char* SOUND_WEE = "SOUND_WEE";
inline constexpr const char* SOUND_YEAH = "SOUND_YEAH";

// Holds each id above once, in the same order. The list is kept by hand: a new constant compiles
// without an entry here, but a loop over All would then pass it by. The length follows from the
// entries, so there is no count to update. A new entry in the middle shifts those after it, so
// keep the id and not its index.
inline constexpr const char* All[] = {AUDIENCE_Clapping_Hall_01_Crop1_stereo,
                                      BALLOON_DONE,
                                      BALLOON_POP_2,
                                      BUTTON_PRESSED,
                                      POP_BALLOON,
                                      PUZZLE_Success_Guitar_2_Three_Note_Dry_stereo,
                                      PUZZLE_Success_Xylophone_2NOTES,
                                      SOUND_AHH,
                                      SOUND_BEEP_321,
                                      SOUND_BEEP_START,
                                      SOUND_BHOOS,
                                      SOUND_BIG_COLLECT,
                                      SOUND_BOOSTER,
                                      SOUND_BOUNCE,
                                      SOUND_BREAK_LEG,
                                      SOUND_CHECKPOINT,
                                      SOUND_CHEST_OPEN,
                                      SOUND_CLAP,
                                      SOUND_CLAP_AND_CHEERS,
                                      SOUND_CLAP_BONUS_CHESS_END,
                                      SOUND_CLICK,
                                      SOUND_COIN,
                                      SOUND_FANFARE,
                                      SOUND_FIREWORK_LAUNCH,
                                      SOUND_FREEZE,
                                      SOUND_GET_KEY_IN_GAME,
                                      SOUND_IMPACT,
                                      SOUND_INCREMENTAL_EARNINGS,
                                      SOUND_INCREMENTAL_MOVE,
                                      SOUND_INCREMENTAL_SPEED,
                                      SOUND_JUMP,
                                      SOUND_LOSER,
                                      SOUND_MERGE,
                                      SOUND_METAL_BAR,
                                      SOUND_OHH,
                                      SOUND_ONE_NOTE_UI_KEY,
                                      SOUND_PAPER,
                                      SOUND_PROGRESS,
                                      SOUND_PUFFING,
                                      SOUND_SHOT_BULLET,
                                      SOUND_SHRINK,
                                      SOUND_STEP,
                                      SOUND_STOMP,
                                      SOUND_SUCCESS,
                                      SOUND_TAC,
                                      SOUND_THREE_NOTES_UI_KEY,
                                      SOUND_TOO_BAD,
                                      SOUND_TWO_NOTES_UI_KEY,
                                      SOUND_UNLOCK_CHESS,
                                      SOUND_UPGRADE,
                                      SOUND_WEE,
                                      SOUND_YEAH};

}  // namespace Gonflo::SoundFX

/// The clips that are played from a source of their own or through `AudioManager`; see `AudioClip::Load`.
namespace Gonflo::Clips {

// The AudioManager finds these only if the database lists the clip or BindAudio has added it.
// Otherwise PlayOneShot stays silent, while PlayLoop and PlayMusic put an error in the log, unless
// music is off. The database files a clip under the clip's own name, so that name has to equal the
// text here for the constant to work as a key.
inline constexpr const char* BackgroundLoop = "BackgroundLoop";
inline constexpr const char* LeaderboardClimb = "LeaderboardClimb";
inline constexpr const char* LeaderboardRank = "LeaderboardRank";
inline constexpr const char* PrizeWheelTick = "PrizeWheelTick";
// To play such a clip without an entry in the shipped database, pass
// AudioData{AudioClip::Load(Clips::SpinAward)} to BindAudio once the manager is set up, and then
// use the same constant as the key.
inline constexpr const char* SpinAward = "SpinAward";
inline constexpr const char* SpinEffect = "SpinEffect";

}  // namespace Gonflo::Clips
