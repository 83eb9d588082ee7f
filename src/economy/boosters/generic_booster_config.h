#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/render/image/sprite.h"
#include "startup/telemetry/transaction_info.h"

namespace Gonflo {

/// A one-shot help with a saved stock. Every grant goes through `Add`.
class GenericBoosterConfig : public Engine::Tracked {
public:
    static constexpr int InitialCount = 3;

    /// The end of its saved keys.
    const std::string id;
    const TransactionItem transactionItem;
    /// These four are terms to translate.
    std::string text;
    std::string desc;
    std::string tutorialHeader;
    std::string tuturialDescription;
    Engine::Sprite icon;
    /// In coins.
    int price = 0;
    int levelIndexRequiredToDisplay = 1;
    /// While its effect is pending or lasts. It outlives the scene, as it has been paid for.
    bool inUse = false;

    Engine::Event<> onCountChanged;
    Engine::Event<bool> onTutorialShown;

    /// Takes its texts and numbers from the entry of that id in content/tables/boosters.json.
    GenericBoosterConfig(std::string id, TransactionItem transactionItem);

    /// Loads the stock, and on the first launch seeds it. Any use of the stock does this by itself.
    void Init();
    int Count();
    void SetCount(int newCount);
    void Add(int amount, const TransactionInfo& info);
    /// Takes one from the stock, if there is one, and fires the effect either way.
    void Use(const TransactionInfo& info);
    /// There is stock, or a video to earn some.
    virtual bool CanUse();
    /// Whether the player has come far enough to be offered it, or the new tutorials offer it from the start.
    bool Available() const;
    /// Whether the player has come far enough to be offered it. Rewards pay a booster only from there.
    bool ReachedDisplayLevel() const;

    bool HasShownTuto() const;
    void SetHasShownTuto(bool shown);
    /// The stock in memory stays until the next run.
    void ClearSave();

private:
    virtual void DoUseEffect() {}
    std::string CountKey() const { return "ZendralBoosterCount" + id; }
    std::string TutoKey() const { return "ZendralBoosterTuto" + id; }

    std::optional<int> count;
};

}  // namespace Gonflo
