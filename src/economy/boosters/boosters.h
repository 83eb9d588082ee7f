#pragma once

#include <array>

#include "economy/boosters/generic_booster_config.h"
#include "engine/render/material.h"
#include "framework/utility/so_singleton.h"

namespace Gonflo {

/// Stops the room's enemies until the next balloon is released.
class FreezeBoosterConfig : public GenericBoosterConfig {
public:
    FreezeBoosterConfig() : FreezeBoosterConfig("FREEZE", TransactionItem::booster_freeze) {}

    /// Call it when a balloon is released while `inUse` is set.
    void End();

protected:
    FreezeBoosterConfig(std::string id, TransactionItem item) : GenericBoosterConfig(std::move(id), item) {}

private:
    void DoUseEffect() override;
};

/// A freeze with a stock of its own. No button fires it, and no release ends it.
class SurvivalTicketConfig : public FreezeBoosterConfig {
public:
    SurvivalTicketConfig() : FreezeBoosterConfig("SURVIVAL_TICKET", TransactionItem::survival_ticket) {}
};

/// Makes the next balloon one of steel. Whoever starts that balloon clears `inUse`.
class SteelBoosterConfig : public GenericBoosterConfig {
public:
    Engine::MaterialPtr balloonMat;

    SteelBoosterConfig();

private:
    void DoUseEffect() override;
};

/// Halves every balloon.
class ShrinkBoosterConfig : public GenericBoosterConfig {
public:
    ShrinkBoosterConfig() : GenericBoosterConfig("SHRINK", TransactionItem::booster_shrink) {}

    /// Also needs more than one balloon.
    bool CanUse() override;

private:
    void DoUseEffect() override;
};

/// The boosters of a level: `Boosters::Instance().steel.inUse`.
struct Boosters : Framework::SOSingleton<Boosters> {
    FreezeBoosterConfig freeze;
    SteelBoosterConfig steel;
    ShrinkBoosterConfig shrink;
    SurvivalTicketConfig survivalTicket;

    std::array<GenericBoosterConfig*, 3> All() { return {&freeze, &steel, &shrink}; }
};

}  // namespace Gonflo
