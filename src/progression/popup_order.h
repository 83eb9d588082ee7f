#pragma once

namespace Gonflo {

/// The canvases of the run-long popups: over the home screen, the HUD and the calendar, and under the UI frame's
/// screens.
namespace PopupOrder {

inline constexpr int BattlePass = 6100;
inline constexpr int EnergyRecharge = 6200;
inline constexpr int Lives = 6300;

}  // namespace PopupOrder

}  // namespace Gonflo
