#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Gonflo {

/// The current language and its table of terms, content/text/<language in lower case>.json.
/// A term that the table lacks is looked up in the English one.
class Localization {
public:
    static constexpr const char* English = "English";

    /// Starts in the language that was last remembered, or in English.
    Localization();
    static Localization& Instance();

    /// The key itself when no table has it.
    static std::string GetTranslation(std::string_view key);

    const std::string& Language() const { return language; }
    const std::string& LanguageCode() const { return languageCode; }
    /// Also remembers the choice for later launches.
    void SetLanguage(std::string name, std::string code);

private:
    void LoadTerms();

    std::string language;
    std::string languageCode;
    std::map<std::string, std::string, std::less<>> terms;
};

}  // namespace Gonflo
