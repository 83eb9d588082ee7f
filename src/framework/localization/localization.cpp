/*
 * Holds one merged table of terms for the current language and answers lookups from it. The
 * constructor and SetLanguage both rebuild it through LoadTerms, after setting the language,
 * because that names the file to read. The choice itself is kept in Prefs.
 */
#include "framework/localization/localization.h"

#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "engine/text/casing.h"

using namespace Engine;

namespace Gonflo {
namespace {

constexpr const char* LanguageKey = "Language";
constexpr const char* LanguageCodeKey = "LanguageCode";

}  // namespace

Localization::Localization()
    : language(Prefs::GetString(LanguageKey, English)), languageCode(Prefs::GetString(LanguageCodeKey, "en")) {
    LoadTerms();
}

Localization& Localization::Instance() {
    return Use<Localization>();
}

std::string Localization::GetTranslation(std::string_view key) {
    const auto& terms = Instance().terms;
    const auto term = terms.find(key);
    return term == terms.end() ? std::string(key) : term->second;
}

void Localization::SetLanguage(std::string name, std::string code) {
    language = std::move(name);
    languageCode = std::move(code);
    Prefs::SetString(LanguageKey, language);
    Prefs::SetString(LanguageCodeKey, languageCode);
    LoadTerms();
}

void Localization::LoadTerms() {
    terms.clear();
    // English goes in first and the current language overwrites it, so a term missing there keeps
    // its English text. A language without a file leaves just the English table.
    for (const std::string& name : {std::string(English), language}) {
        const std::string path = "text/" + ToLowerCase(name) + ".json";
        if (!Resources::Exists(path)) continue;
        const Json table = Resources::LoadJson(path);
        for (const auto& [term, text] : table.Members()) terms[term] = text.As<std::string>();
    }
}

}  // namespace Gonflo
