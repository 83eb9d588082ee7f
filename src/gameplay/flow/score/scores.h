#pragma once

namespace Gonflo {

/// The running score, which is lost when the app ends.
namespace Score {
int Get();
void Set(int score);
}  // namespace Score

/// Saved, though not flushed.
namespace BestScore {
int Get();
void Set(int score);
}  // namespace BestScore

/// The sum of all scores, which ranks the player on the leaderboard. Saved, though not flushed.
namespace CumulatedScore {
int Get();
void Add(int points);
}  // namespace CumulatedScore

}  // namespace Gonflo
