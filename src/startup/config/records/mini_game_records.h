/*
 * Settles how often mini-games come up, in which order, and which of their features are on. The
 * on/off records are read through the inherited ACTIVATED(), while the order record wraps its list
 * so that it can be used like a small read-only array.
 */
#pragma once

#include "startup/config/records/cohort_base.h"

namespace Gonflo {

/// Levels between two mini-games. Read it through the hub, which has made it safe to divide by.
struct MiniGamesFrequency {
    int miniGameFreqOnSagaMap_ios = 5;
    int miniGameFreqOnSagaMap_android = 5;

    // Passes the Android number on unchanged, so a configured 0 comes out as 0.
    int MiniGameFreqOnSagaMap() const { return miniGameFreqOnSagaMap_android; }

    REMOTE_RECORD(MiniGamesFrequency, miniGameFreqOnSagaMap_ios, miniGameFreqOnSagaMap_android)
};

struct MiniGamesOrder {
    std::vector<std::string> miniGamesList;

    int Length() const { return int(miniGamesList.size()); }
    // Because of at(), an index outside 0 to Length() - 1 throws std::out_of_range, a negative one
    // included, and on the default empty list every index does. The reference is good only while
    // the list stays unchanged.
    const std::string& operator[](int index) const { return miniGamesList.at(index); }

    REMOTE_RECORD(MiniGamesOrder, miniGamesList)
};

// On by default although miniGamesList starts out empty, so code that follows both has to cope
// with an empty list.
struct UseRemoteMiniGamesList : CohortBase<true, true> {
    REMOTE_RECORD(UseRemoteMiniGamesList, ActivatedOnIos, ActivatedOnAndroid)
};

struct UnlockMiniGames : CohortBase<true, true> {
    REMOTE_RECORD(UnlockMiniGames, ActivatedOnIos, ActivatedOnAndroid)
};

struct RvForMiniGames : CohortBase<false, false> {
    REMOTE_RECORD(RvForMiniGames, ActivatedOnIos, ActivatedOnAndroid)
};

struct MiniGamesCarousel : CohortBase<true, true> {
    REMOTE_RECORD(MiniGamesCarousel, ActivatedOnIos, ActivatedOnAndroid)
};

struct MiniGamesBadgeInGame : CohortBase<true, true> {
    REMOTE_RECORD(MiniGamesBadgeInGame, ActivatedOnIos, ActivatedOnAndroid)
};

struct MiniGamesUIButtonBack : CohortBase<true, true> {
    REMOTE_RECORD(MiniGamesUIButtonBack, ActivatedOnIos, ActivatedOnAndroid)
};

struct MiniGamesProgressionAtEnd : CohortBase<false, false> {
    REMOTE_RECORD(MiniGamesProgressionAtEnd, ActivatedOnIos, ActivatedOnAndroid)
};

struct MiniGamesQZFixCollision : CohortBase<true, true> {
    REMOTE_RECORD(MiniGamesQZFixCollision, ActivatedOnIos, ActivatedOnAndroid)
};

struct QW_MiniGamesPopup {
    bool showOnHome = false;
    int closeType = 0;

    REMOTE_RECORD(QW_MiniGamesPopup, showOnHome, closeType)
};

}  // namespace Gonflo
