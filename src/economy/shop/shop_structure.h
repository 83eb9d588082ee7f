#pragma once

#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/render/image/sprite.h"

namespace Gonflo {

enum class PaymentType { Coin, RV };
enum class RewardType { Coin, Item, Boost };

/// One grid of items, and the terms on which they are sold.
struct Page {
    /// Equations are arithmetic in x, the number of the page's items that are unlocked.
    static constexpr const char* DefaultEquation = "150*x + 150";

    struct Payment {
        bool usePayment = false;
        PaymentType paymentType = PaymentType::Coin;
        Engine::Sprite paymentIcon;
        std::string equation = DefaultEquation;
    };
    /// What a video earns on this page.
    struct Reward {
        bool useReward = false;
        RewardType rewardType = RewardType::Coin;
        Engine::Sprite rewardIcon;
        std::string equation = DefaultEquation;
    };
    struct Message {
        bool useMessage = false;
        std::string text;
    };

    std::string name;
    /// The key of its items among the shop's links.
    int identifier = 0;
    /// Off, items are sold in order.
    bool unlockRandomly = true;
    Payment payment;
    Reward reward;
    Message message;
    int row = 3;
    int column = 3;

    /// With the cohort's discount. 0 for an equation that gives no finite number.
    static double GetValue(const std::string& equation, double unlockedItems);
    double GetPaymentValue(double unlockedItems) const { return GetValue(payment.equation, unlockedItems); }
    double GetRewardValue(double unlockedItems) const { return GetValue(reward.equation, unlockedItems); }
};

/// Items of which the player wears one at a time. Its name is its identity.
struct Category {
    std::string name;
    Engine::Sprite icon;
    std::vector<Page> pages;
    Engine::Color color;
};

struct ShopStructure {
    std::vector<Category> categories;
};

}  // namespace Gonflo
