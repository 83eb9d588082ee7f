#pragma once

#include <string>
#include <string_view>

/// Changes of case for UTF-8 text in the Latin, Greek and Cyrillic alphabets. Markup in angle brackets stays as it is.
namespace Engine {

std::string ToUpperCase(std::string_view text);
std::string ToLowerCase(std::string_view text);
/// The first letter in upper case and the rest in lower case.
std::string ToSentenceCase(std::string_view text);
/// Each word in sentence case, except those written all in capitals.
std::string ToTitleCase(std::string_view text);

}  // namespace Engine
