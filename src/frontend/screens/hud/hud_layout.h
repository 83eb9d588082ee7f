#pragma once

#include "engine/ui/canvas/place.h"

/// Where things go over a level, in the safe area of a canvas at least 1080 units wide.
///
///     | home  moves    level     coins |   the top bar
///     | timer          rooms     lives |
///     | badge                          |
///     |            the room      gauge |
///     |            boosters            |   before play, the upgrades
///     |             banner             |
///
/// The last two rows are `UIPanelOnlyDuringPlay::buttonsRect` and `IncrementalUI::root`, which keep clear of the
/// banner.
namespace Gonflo::HudLayout {

inline constexpr float Margin = 36;
inline constexpr float TopBarHeight = 184;
/// The middles of the first three rows, from the top edge.
inline constexpr float TopRowY = -92;
inline constexpr float SecondRowY = -236;
inline constexpr float ThirdRowY = -372;

/// Where play is started: in the lower half of the room, below the pieces that its middle holds. A share of the screen,
/// because the room grows with its height.
inline constexpr Engine::Vec2 StartAnchor{0.5f, 0.28f};

/// These four belong in the top bar's `content`. The booster counters show on the home screen only.
inline const Engine::Place Timer = Engine::Place::TopLeft(Margin + 140, SecondRowY + 6).Size(280, 116);
inline const Engine::Place Lives = Engine::Place::TopRight(-Margin - 140, SecondRowY).Size(280, 76);
inline const Engine::Place HomeEnergy = Engine::Place::TopLeft(Margin + 140, SecondRowY).Size(280, 76);
inline const Engine::Place BoosterCounters = Engine::Place::TopLeft(450, TopRowY).Size(540, 68);

/// These two belong in the level panel's `content`.
inline const Engine::Place MiniGamesBadge = Engine::Place::TopLeft(Margin + 74, ThirdRowY).Size(148, 156);
inline const Engine::Place FeverGauge = Engine::Place::Right(-Margin - 4, 0).Size(48, 620);

}  // namespace Gonflo::HudLayout
