#include "economy/rewards/daily/reward_dressing.h"

#include "economy/currency/currency_counters.h"
#include "engine/ui/ui.h"
#include "frontend/screens/hud/hud_layout.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo::RewardDressing {

UiParticles& AddBurst(Object& parent) {
    return *Kit::Add<UiParticles>(parent, "Burst", {},
                                  ParticleSettings{.duration = 0.1f,
                                                   .playOnEnable = false,
                                                   .timeBase = TimeBase::Unscaled,
                                                   .bursts = {{0, 30}},
                                                   .radius = 70,
                                                   .lifetime = {0.6f, 1},
                                                   .speed = {450, 1000},
                                                   .size = {36, 80},
                                                   .spin = {-240, 240},
                                                   .palette = {Palette::Yellow, Color::White, Palette::Pink},
                                                   .drag = 3,
                                                   .sprite = Sprite("effects/sparkle")});
}

void AddCoinCounter(Object& safeArea) {
    const Place place = Place::TopRight(-HudLayout::Margin - 140, HudLayout::TopRowY).Size(280, 88);
    Kit::Panel(safeArea, "CoinsGround", {}, Palette::SoftInk, Box::Round).Placed(place);
    CoinCurrencyCounter::Build(AddUi(safeArea, "Coins", place));
}

}  // namespace Gonflo::RewardDressing
