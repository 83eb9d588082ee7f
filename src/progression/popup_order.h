#pragma once

namespace Gonflo {

/// The canvases of the run-long popups, all over the home screen, the HUD and the calendar.
namespace PopupOrder {

inline constexpr int BattlePass = 6100;
inline constexpr int EnergyRecharge = 6200;
/// Under the frame, whose notice tells that there is no video.
inline constexpr int NoAdsOffer = 9500;
/// These open in a level, where a tip of the frame may be showing.
inline constexpr int Lives = 10500;

}  // namespace PopupOrder

}  // namespace Gonflo
