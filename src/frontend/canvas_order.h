#pragma once

/// What lies over what. The UI frame's screens are at 10000, the loading screen at 20000 and the publisher's from
/// 30000.
namespace Gonflo::CanvasOrder {

/// In the scene, behind all that the camera sees.
inline constexpr int Background = -1000;
/// The home scenes' pages and the level scene's own canvases.
inline constexpr int Scene = 10;
inline constexpr int UIRoot = 100;
/// A room's tip: over the level's own canvases, and under what ends the level or stops it, as the offer of more time.
inline constexpr int RoomTip = 199;
inline constexpr int LevelEnd = 200;
/// A gift or an offer that waits for an answer: over the scene, and over the UI frame too.
inline constexpr int Offer = 5000;
inline constexpr int OverScreens = 10700;
inline constexpr int Confetti = 11000;
inline constexpr int LoadingPage = 20001;
inline constexpr int Fade = 29900;

}  // namespace Gonflo::CanvasOrder
