#pragma once

#include <string>
#include <string_view>

namespace Gonflo {

/// The game's front to the translation tables.
class QZLocalizationManager {
public:
    /// The term in the current language. Most terms are their own English text, and come back as they are.
    static std::string Translate(std::string_view term);

    /// Works out the flags below, which are all false until then. A build for China is forced to Chinese.
    static void CheckIfEnglishOrChineseOrJapanese(bool isChina);
    static bool IsEnglishLangage();
    static bool IsChinese();
    static bool IsJapanese();
    static bool IsFrench();
    static bool IsKorean();
};

/// Short for `QZLocalizationManager::Translate`.
inline std::string Translate(std::string_view term) {
    return QZLocalizationManager::Translate(term);
}

}  // namespace Gonflo
