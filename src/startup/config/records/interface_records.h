/*
 * Groups the interface settings into plain records, such as button variants, borders, backgrounds
 * and popups. Each one gives its fields their starting values and repeats them in its
 * REMOTE_RECORD line, so a new field has to be added in both places.
 */
#pragma once

#include "startup/config/records/cohort_base.h"

namespace Gonflo {

struct QuickWinsV2 {
    /// Blocks the game while there is no connection.
    bool AirplaneMode = true;
    int unlockHomeLvl = 3;

    REMOTE_RECORD(QuickWinsV2, AirplaneMode, unlockHomeLvl)
};

struct QW_UIPowerups {
    int PowerupButtonsType = 0;
    int PowerupRVCount = 1;

    REMOTE_RECORD(QW_UIPowerups, PowerupButtonsType, PowerupRVCount)
};

struct QW_LoadingScreen {
    int loadingScreenType = 0;

    REMOTE_RECORD(QW_LoadingScreen, loadingScreenType)
};

struct QW_TopBorder {
    int topborderType = 0;
    bool showLevel = false;

    REMOTE_RECORD(QW_TopBorder, topborderType, showLevel)
};

// The starting list holds just index 0, so a draw from it can give only background 0.
struct QW_GameBackground {
    /// Indices of backgrounds, one of which is drawn at random.
    std::vector<int> bgList = {0};

    REMOTE_RECORD(QW_GameBackground, bgList)
};

// The template arguments are the iOS and Android defaults, in that order.
struct PopupReviveCanBeClosed : CohortBase<false, false> {
    REMOTE_RECORD(PopupReviveCanBeClosed, ActivatedOnIos, ActivatedOnAndroid)
};

struct VisualRework {
    bool isEnabled = false;
    bool showShortAdTextOnNextButton = false;

    REMOTE_RECORD(VisualRework, isEnabled, showShortAdTextOnNextButton)
};

}  // namespace Gonflo
