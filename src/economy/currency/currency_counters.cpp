/*
 * Draws the balances and the coins earned in a level. The balance pills share CurrencyCounter,
 * which subscribes to whichever currency the subclass returns from Followed and redraws when it
 * changes. EarnedCounter has no event to follow, so it compares the reward manager's total with
 * the number it last drew in each Update.
 */
#include "economy/currency/currency_counters.h"

#include "economy/currency/currency_manager.h"
#include "economy/currency/reward_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_check.h"
#include "startup/config/ab_test_handler.h"
#include "theme/kit.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr float EarnedTextSize = 104;

void PlayGain(Transform& transform) {
    // Unscaled time lets the bounce play even while the game's time is stopped.
    Tweens::PunchScale(transform, Vec3(0.25f), 0.35f, 4).Unscaled().SurviveKillAll();
}

template <class T>
T& BuildPill(Object& root, std::string_view icon) {
    auto& counter = root.Add<T>();
    counter.pill = Kit::Pill(root, "Pill", icon).Fill();
    // What the game shows under the top bar keeps clear of the balance.
    counter.pill->object.template Add<LaidOutFace>().what = "the balance";
    return counter;
}

}  // namespace

void CurrencyCounter::Start() {
    Currency& currency = Followed();
    currency.onValueChanged.Subscribe(*this, &CurrencyCounter::Display);
    // Bound to gains alone, so a spend changes the number without a bounce.
    currency.onAdd.Subscribe(*this, [this] { PlayGain(pill->icon->transform); });
    // The events tell of later changes only, so the first number has to be drawn here.
    Display();
}

void CurrencyCounter::Display() {
    pill->SetValue(Followed().Value());
}

CoinCurrencyCounter& CoinCurrencyCounter::Build(Object& root) {
    return BuildPill<CoinCurrencyCounter>(root, "icons/coin");
}

Currency& CoinCurrencyCounter::Followed() const {
    return CurrencyManager::Instance()->CoinCurrency();
}

SkipItCurrencyCounter& SkipItCurrencyCounter::Build(Object& root) {
    return BuildPill<SkipItCurrencyCounter>(root, "icons/ticket");
}

void SkipItCurrencyCounter::Start() {
    // When the test is off, the base Start is skipped, so a hidden counter subscribes to nothing.
    if (ABTestHandlerSO::Instance().skipItTest.isEnabled)
        CurrencyCounter::Start();
    else
        object.SetActive(false);
}

Currency& SkipItCurrencyCounter::Followed() const {
    return CurrencyManager::Instance()->SkipItCurrency();
}

EarnedCounter& EarnedCounter::Build(Object& root) {
    auto& earned = root.Add<EarnedCounter>();
    Object& row = Kit::Row(root, "Earned", 16);
    earned.counter = row.Add<Theme::Counter>();
    earned.counter->icon = Kit::Icon(row, "Icon", "icons/coin", 116);
    earned.counter->label = Kit::Text(row, "Amount", "", Theme::Type::Reward.Sized(EarnedTextSize)).Fill();
    return earned;
}

// Each showing starts again at a multiplier of 1, so call SetMultiplier after the object is
// enabled. Taking the present total here keeps coins earned earlier from bouncing as a new gain.
void EarnedCounter::OnEnable() {
    multiplier = 1;
    currentValue = Earned();
    Display();
}

void EarnedCounter::Update() {
    const int earned = Earned();
    if (earned == currentValue) return;
    // A total that falls, as when the earnings are cleared, is redrawn without a bounce.
    if (earned > currentValue) PlayGain(counter->transform);
    currentValue = earned;
    Display();
}

int EarnedCounter::Earned() const {
    // The product is formed as a double so that a large total cannot overflow an integer
    // multiplication; 37 coins at a multiplier of 3 give 111.
    return TruncateToInt(double(RewardManager::Instance()->coinsEarned) * multiplier);
}

void EarnedCounter::Display() {
    counter->SetText("+" + Kit::Number(currentValue));
}

}  // namespace Gonflo
