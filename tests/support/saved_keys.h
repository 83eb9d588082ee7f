#pragma once

/// Spelt out apart from the game's own constants: a key that changes loses what players have saved.
namespace Testing::SavedKeys {

inline constexpr const char* Level = "GlobalPlayerPrefsInt_CurrentLevel";
inline constexpr const char* Coins = "Zendral.Currency.Current";

}  // namespace Testing::SavedKeys
