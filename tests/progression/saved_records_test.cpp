/*
 * Checks how saved records look as text in the preferences and how they read back. A date is
 * stored as a decimal tick count, while a quest state is one JSON object under a single key, which
 * its constructor loads and Save writes. Text that cannot be read yields default values instead of
 * an error, and in a quest state this goes field by field.
 */
#include "engine/core/json.h"
#include "engine/platform/clock.h"
#include "engine/storage/prefs.h"
#include "progression/date_time_prefs.h"
#include "progression/quests/quests_state.h"
#include "support/json_printer.h"
#include "support/zoned_test.h"

using namespace Engine;
using namespace Gonflo;

namespace {

class SavedRecords : public Testing::ZonedTest {
protected:
    static Json Saved() { return Json::Parse(Prefs::GetString("QuestsState")); }
};

TEST_F(SavedRecords, ADateIsKeptAsItsTicksAndAnUnreadableOneIsTheEarliest) {
    const DateTime later = Clock::Now().AddMinutes(90.5);
    DateTimePrefs("noAdsEndTime").Set(later);
    EXPECT_EQ(Prefs::GetString("noAdsEndTime"), std::to_string(later.Ticks()));
    EXPECT_EQ(DateTimePrefs("noAdsEndTime").Get().Ticks(), later.Ticks());

    // The row of nines overflows a 64-bit count, and 1e5 is refused whole rather than read as 1 up
    // to its letter.
    for (const char* text : {"", "soon", "99999999999999999999", "1e5"}) {
        Prefs::SetString("noAdsStartTime", text);
        EXPECT_EQ(DateTimePrefs("noAdsStartTime").Get(), DateTime()) << text;
    }
    EXPECT_EQ(DateTimePrefs("noAdsStartOffer").Get(), DateTime());
    EXPECT_LT(DateTimePrefs("noAdsStartOffer").Get(), Clock::Now());
}

TEST_F(SavedRecords, AStateIsOneJsonObjectWithItsLocalDatesInIsoForm) {
    QuestsState state;
    state.active = true;
    // The quarter second must survive as .25, and +01:00 is the local zone's offset on that
    // January date. The untouched startTime is written without an offset.
    state.endTime = DateTime(2027, 1, 18, 11, 0, 0, DateKind::Local).AddSeconds(0.25);
    state.Save();
    EXPECT_EQ(state.ToString(), Prefs::GetString("QuestsState"));
    const Json saved = Saved();
    EXPECT_EQ(saved["endTime"], Json("2027-01-18T11:00:00.25+01:00"));
    EXPECT_EQ(saved["startTime"], Json("0001-01-01T00:00:00"));
    EXPECT_EQ(saved["currentQuest"], Json(0));
    EXPECT_EQ(QuestsState().endTime, state.endTime);

    // Deleting the key leaves the record as it is, and the next save writes it back.
    state.Clear();
    EXPECT_TRUE(Prefs::GetString("QuestsState").empty());
    state.Save();
    EXPECT_EQ(Saved(), saved);
}

TEST_F(SavedRecords, AStateTakesWhatItCanReadAndKeepsItsDefaultsForTheRest) {
    // A field of the wrong type falls back alone: the word in currentQuest gives 0, while
    // questProgress beside it still reads 3.
    Prefs::SetString("QuestsState",
                     R"({"active": true, "currentQuest": "two", "questProgress": 3, "endTime": "never", "extra": 1})");
    const QuestsState partly;
    EXPECT_TRUE(partly.active);
    EXPECT_EQ(partly.currentQuest, 0);
    EXPECT_EQ(partly.questProgress, 3);
    EXPECT_EQ(partly.endTime, DateTime());

    // The last two are valid JSON but not objects, so no field is taken from them.
    for (const char* text : {"not json", "[1, 2]", "7"}) {
        Prefs::SetString("QuestsState", text);
        const QuestsState unread;
        EXPECT_FALSE(unread.active) << text;
        EXPECT_EQ(unread.currentQuest, 0) << text;
    }
}

}  // namespace
