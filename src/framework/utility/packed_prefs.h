#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Values that the saved preferences have no type for, packed into ints and strings. Nothing here flushes.
namespace Framework::PackedPrefs {

/// The int 1 or 0; any other int reads as false.
bool GetBool(std::string_view key, bool fallback = false);
void SetBool(std::string_view key, bool value);

/// Two ints, under the key with "_lowBits" and "_highBits".
std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0);
void SetLong(std::string_view key, std::int64_t value);

/// An array is empty when the key is absent, and with an error in the log when what is stored is unreadable.
std::vector<int> GetIntArray(std::string_view key);
void SetIntArray(std::string_view key, const std::vector<int>& values);
std::vector<std::string> GetStringArray(std::string_view key);
/// Refuses, with an error and no change, a list with an entry of more than 255 UTF-16 units.
bool SetStringArray(std::string_view key, const std::vector<std::string>& values);

}  // namespace Framework::PackedPrefs
