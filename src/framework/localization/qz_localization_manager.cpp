/*
 * Classifies the current language and answers the yes-or-no questions from that stored result.
 * CheckIfEnglishOrChineseOrJapanese writes it; a later SetLanguage does not, so the check has to
 * run again for the flags to follow. Translate does not depend on it and reads the Localization
 * table directly.
 */
#include "framework/localization/qz_localization_manager.h"

#include "engine/platform/device.h"
#include "engine/text/casing.h"
#include "framework/localization/localization.h"

using namespace Engine;

namespace Gonflo {
namespace {

enum class Language { Unchecked, English, Japanese, Chinese, French, Korean };

struct CheckedLanguage {
    Language value = Language::Unchecked;
};

// Expects the name in lower case, as the parts are. The first test that matches wins, by name or
// by device code: "english" with "ja" is English. With "german" and "de" nothing matches, and the
// result is English too.
Language Detect(const std::string& name, const std::string& systemCode) {
    const auto has = [&](std::string_view part) { return name.find(part) != std::string::npos; };
    if (has("english") || systemCode == "en") return Language::English;
    if (has("japan") || systemCode == "ja") return Language::Japanese;
    if (has("chine") || has("zh") || systemCode == "zh") return Language::Chinese;
    if (has("fr") || systemCode == "fr") return Language::French;
    if (has("ko") || systemCode == "ko") return Language::Korean;
    return Language::English;
}

bool Is(Language language) {
    return Use<CheckedLanguage>().value == language;
}

}  // namespace

std::string QZLocalizationManager::Translate(std::string_view term) {
    return Localization::GetTranslation(term);
}

void QZLocalizationManager::CheckIfEnglishOrChineseOrJapanese(bool isChina) {
    Localization& localization = Localization::Instance();
    if (isChina) localization.SetLanguage("chinese", "zn");
    Use<CheckedLanguage>().value =
        isChina ? Language::Chinese : Detect(ToLowerCase(localization.Language()), Use<Device>().language);
}

bool QZLocalizationManager::IsEnglishLangage() {
    return Is(Language::English);
}

bool QZLocalizationManager::IsChinese() {
    return Is(Language::Chinese);
}

bool QZLocalizationManager::IsJapanese() {
    return Is(Language::Japanese);
}

bool QZLocalizationManager::IsFrench() {
    return Is(Language::French);
}

bool QZLocalizationManager::IsKorean() {
    return Is(Language::Korean);
}

}  // namespace Gonflo
