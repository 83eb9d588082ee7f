#pragma once

#include <string>

#include "engine/core/json.h"

namespace Gonflo {

/// The analytics services that an event goes to.
enum class AnalyticsProviders {
    PublisherOnly,
    PartnerOnly,
    /// The publisher's and its outside partner's.
    Both,
};

struct CustomEvent {
    std::string name;
    /// An object, or null for none.
    Engine::Json properties = {};
    /// Empty for none.
    std::string type = {};
    AnalyticsProviders providers = AnalyticsProviders::Both;
    /// Also sent to the engine's own analytics, whichever the providers.
    bool copyToEngine = false;
};

struct GameStartedEvent {
    std::string level;
    std::string levelDefinitionId;
    std::string progression;
};

struct GameFinishedEvent {
    bool completed = false;
    std::string level;
    std::string levelDefinitionId;
    std::string progression;
    std::string endReason;
    int movesUsed = 0;
    int movesLeft = 0;
    int extraPlays = 0;
    int rewardedExtraPlays = 0;
};

enum class TransactionType { In, Out };

/// Sent by name.
enum class ItemType { soft_currency, hard_currency, consumable, persistent, other, unclassified };

struct ItemTransactionEvent {
    std::string item;
    ItemType itemType = ItemType::unclassified;
    TransactionType type = TransactionType::In;
    int units = 0;
    double balance = 0;
    std::string placement;
    /// Empty for none.
    std::string subPlacement;
    std::string level;
};

}  // namespace Gonflo
