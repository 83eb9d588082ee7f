/*
 * Reads the chain of quests from its JSON table and derives the texts and times that depend on a
 * reward's type. The order of the entries in the table becomes the order of the chain. A reward's
 * amount means nothing without its type, so code that reads one has to look at both.
 */
#include "progression/quests/quests_settings.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/storage/resources.h"
#include "framework/utility/time/timer_utils.h"

using namespace Engine;

namespace Gonflo {
namespace {

QuestReward ReadReward(const Json& entry) {
    using enum QuestRewardType;
    entry.AllowOnly({"type", "amount", "icon"});
    return {entry["type"].OneOf<QuestRewardType>({{"Coin", Coin}, {"Ticket", Ticket}, {"NoAds", NoAds}}),
            entry["amount"].As<int>(), Sprite(entry["icon"].As<std::string>())};
}

}  // namespace

std::string QuestReward::AmountText() const {
    switch (type) {
        case QuestRewardType::Coin: return std::to_string(amount);
        case QuestRewardType::Ticket: return fmt::format("x{}", amount);
        // The amount is in hours and goes to the formatter as seconds: 24 becomes 86400.
        case QuestRewardType::NoAds: return TimerUtils::FormatTime(TimeSpan::FromHours(amount).TotalSeconds(), 1, true);
    }
    return {};
}

double QuestsSettings::LongestNoAdsSeconds() const {
    // Remains 0 if no quest in the chain pays time without ads.
    double longest = 0;
    for (const Quest& quest : quests)
        if (quest.reward.type == QuestRewardType::NoAds)
            longest = std::max(longest, TimeSpan::FromHours(quest.reward.amount).TotalSeconds());
    return longest;
}

QuestsSettings QuestsSettings::Load() {
    const Json table = Resources::LoadJson("tables/quests.json");
    table.AllowOnly({"unlockLevel", "duration", "freeBoosterDuration", "quests"});
    QuestsSettings settings{.unlockLevel = table["unlockLevel"].As<int>(),
                            .duration = table["duration"].As<int>(),
                            .freeBoosterDuration = table["freeBoosterDuration"].As<float>()};
    for (const Json& entry : table["quests"].Items()) {
        entry.AllowOnly({"size", "balloons", "reward"});
        settings.quests.push_back({entry["size"].As<int>(), entry["balloons"].As<int>(), ReadReward(entry["reward"])});
    }
    // StelmQuestsManager clamps the saved index to size() - 1 and then indexes with it; an empty
    // chain would make that upper bound -1.
    if (settings.quests.empty()) table["quests"].Fail("the chain needs a quest");
    return settings;
}

}  // namespace Gonflo
