#pragma once

#include "engine/core/component.h"

namespace Theme {
class Counter;
}

// Pills that follow an amount. Each template fills `root`, a UI object that should be about 280 by 88.
namespace Gonflo {

class Currency;

/// Shows a balance, and bounces its icon at each gain.
class CurrencyCounter : public Engine::Component {
public:
    Engine::Ref<Theme::Counter> pill;

    void Display();

protected:
    void Start() override;

private:
    virtual Currency& Followed() const = 0;
};

class CoinCurrencyCounter : public CurrencyCounter {
public:
    static CoinCurrencyCounter& Build(Engine::Object& root);

private:
    Currency& Followed() const override;
};

/// Hides itself while skip tickets are switched off.
class SkipItCurrencyCounter : public CurrencyCounter {
public:
    static SkipItCurrencyCounter& Build(Engine::Object& root);

private:
    void Start() override;
    Currency& Followed() const override;
};

/// The coins earned in the level, as a large "+37" beside a coin. Its `root` should be about 500 by 120.
class EarnedCounter : public Engine::Component {
public:
    static EarnedCounter& Build(Engine::Object& root);

    /// Shows this many times the coins from now on.
    void SetMultiplier(int times) { multiplier = times; }

private:
    void OnEnable() override;
    void Update() override;
    int Earned() const;
    void Display();

    Engine::Ref<Theme::Counter> counter;
    int currentValue = 0;
    int multiplier = 1;
};

}  // namespace Gonflo
