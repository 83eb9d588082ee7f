#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/forward.h"

namespace Quillmere::Internal {

/// A value that lives in the saved preferences and nowhere else, so it can be a constant:
/// `constexpr GlobalSavedInt GameCount{"GAME_COUNT"};`. Writing does not flush.
template <class T>
struct GlobalSaved {
    /// Part of the key: renaming a value loses what players have saved.
    std::string_view name;
    /// What it reads as until it is first written. A switch starts on.
    T defaultValue = T(std::is_same_v<T, bool>);

    std::string Key() const;
    T Get() const;
    void Set(T value) const;
};

/// A saved list, which is empty until it is first written and when what is stored is unreadable.
template <class T>
struct GlobalSavedList {
    std::string_view name;

    std::string Key() const;
    std::vector<T> Get() const;
    void Set(const std::vector<T>& values) const;
};

using GlobalSavedBool = GlobalSaved<bool>;
using GlobalSavedInt = GlobalSaved<int>;
using GlobalSavedFloat = GlobalSaved<float>;
using GlobalSavedListInt = GlobalSavedList<int>;
using GlobalSavedListString = GlobalSavedList<std::string>;

}  // namespace Quillmere::Internal
