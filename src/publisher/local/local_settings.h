#pragma once

#include "publisher/remote_record.h"

namespace Gonflo {

/// How the local publisher behaves: the "Publisher" member of the configuration.
struct LocalSettings {
    /// "reward", "fail" (a video plays and earns nothing) or "none" (no video is ready).
    std::string videos = "reward";
    bool interstitials = false;
    bool banner = false;
    float adSeconds = 2;
    /// Above 0, coming back from the background plays an ad that pays this many coins.
    int appOpenCoins = 0;
    /// Whether the player is asked for consent.
    bool consent = false;
    bool premium = false;
    bool china = false;
    bool debugPanel = false;
    std::string probe = "https://example.com/";

    REMOTE_RECORD(Publisher, videos, interstitials, banner, adSeconds, appOpenCoins, consent, premium, china,
                  debugPanel, probe)
};

}  // namespace Gonflo
