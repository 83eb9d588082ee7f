#pragma once

namespace Gonflo {

/// The running score, which is lost when the app ends.
namespace Score {
int Get();
void Set(int score);
/// Clears only the saved key.
void DOReset();
}  // namespace Score

/// Saved, though not flushed.
namespace BestScore {
int Get();
void Set(int score);
void DOReset();
}  // namespace BestScore

/// The sum of all scores, which ranks the player on the leaderboard. Saved, though not flushed.
namespace CumulatedScore {
int Get();
void Add(int points);
void DOReset();
}  // namespace CumulatedScore

}  // namespace Gonflo
