#pragma once

namespace Gonflo {

/// The scenes, by index.
namespace SceneIndex {
inline constexpr int Boot = 0;
inline constexpr int Services = 1;
inline constexpr int Router = 2;
inline constexpr int Level = 3;
inline constexpr int SagaMap = 4;
inline constexpr int SagaMapWithMiniGames = 5;
inline constexpr int ReworkedSagaMap = 6;
}  // namespace SceneIndex

/// The physics layers.
namespace LayersInt {
inline constexpr int DEFAULT = 0;
inline constexpr int UI = 5;
inline constexpr int COLLECTIBLE = 6;
inline constexpr int PLAYER = 7;
inline constexpr int ENEMY = 9;
inline constexpr int UI_BACKGROUND = 10;
inline constexpr int DANGER = 11;
inline constexpr int GROUND = 12;
inline constexpr int BALLOON = 13;
/// Also the falling parts of a broken lock.
inline constexpr int WALL = 14;
inline constexpr int ROPE = 15;
inline constexpr int BUTTON = 16;
inline constexpr int BOX = 17;
/// The special locks: bars, chests and enemy blocks.
inline constexpr int ROPE_BAR = 18;
inline constexpr int BALL = 19;
inline constexpr int SURFACE = 20;
inline constexpr int HOLE = 21;
/// A balloon that a hole is swallowing.
inline constexpr int HOLE_BALLOON = 22;
}  // namespace LayersInt

namespace Tags {
inline constexpr const char* FxTemporaire = "FxTemporaire";
inline constexpr const char* Key = "Key";
inline constexpr const char* Padlock = "Padlock";
inline constexpr const char* COIN = "COIN";
inline constexpr const char* CIRCLE = "CIRCLE";
inline constexpr const char* KEEP_TRIPLANAR = "KEEP_TRIPLANAR";
inline constexpr const char* CAN_BE_DESTROYED = "CAN_BE_DESTROYED";
}  // namespace Tags

/// The colours of a level, by the names that colour sets give them.
namespace ColorsName {
inline constexpr const char* Bullet = "bullet";
inline constexpr const char* Enemy = "ennemy";
inline constexpr const char* Decor = "decor";
inline constexpr const char* Fog = "fog";
inline constexpr const char* Ground = "ground";
inline constexpr const char* Sky1 = "sky1";
inline constexpr const char* Sky2 = "sky2";
inline constexpr const char* Plunger = "plunger";
inline constexpr const char* EnemyGameOver = "ennemyGameOver";
}  // namespace ColorsName

}  // namespace Gonflo
