#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/forward.h"

// Values that live in the saved preferences and nowhere else, so that they can be constants:
//
//     constexpr GlobalSavedInt GameCount{"GAME_COUNT"};
//
// The name is part of the key: renaming a value loses what players have saved. Writing does not flush.
namespace Quillmere::Internal {

struct GlobalSavedBool {
    std::string_view name;
    bool defaultValue = true;

    std::string Key() const;
    bool Get() const;
    void Set(bool value) const;
    void ChangeDefaultValue(bool value) { defaultValue = value; }
};

struct GlobalSavedInt {
    std::string_view name;
    int defaultValue = 0;

    std::string Key() const;
    int Get() const;
    void Set(int value) const;
    void SetDefaultValue(int value) { defaultValue = value; }
};

struct GlobalSavedFloat {
    std::string_view name;
    float defaultValue = 0;

    std::string Key() const;
    float Get() const;
    void Set(float value) const;
};

/// A list is empty until it is first written, and when what is stored is unreadable.
struct GlobalSavedListInt {
    std::string_view name;

    std::string Key() const;
    std::vector<int> Get() const;
    void Set(const std::vector<int>& values) const;
};

struct GlobalSavedListString {
    std::string_view name;

    std::string Key() const;
    std::vector<std::string> Get() const;
    void Set(const std::vector<std::string>& values) const;
};

}  // namespace Quillmere::Internal
