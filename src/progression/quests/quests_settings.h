#pragma once

#include <string>
#include <vector>

#include "engine/render/image/sprite.h"

namespace Gonflo {

enum class QuestRewardType { Coin, Ticket, NoAds };

struct QuestReward {
    QuestRewardType type = QuestRewardType::Coin;
    /// Coins, wheel tickets, or hours without ads.
    int amount = 0;
    Engine::Sprite icon;

    /// "150", "x2" or "24h".
    std::string AmountText() const;
};

/// Release that many balloons, each worth at least `size`.
struct Quest {
    int size = 0;
    int balloons = 0;
    QuestReward reward;
};

struct QuestsSettings {
    int unlockLevel = 0;
    /// In hours.
    int duration = 0;
    /// Never empty.
    std::vector<Quest> quests;
    /// In minutes.
    float freeBoosterDuration = 0;

    /// The longest time without ads that a quest of the chain pays.
    double LongestNoAdsSeconds() const;

    /// From content/tables/quests.json.
    static QuestsSettings Load();
};

}  // namespace Gonflo
