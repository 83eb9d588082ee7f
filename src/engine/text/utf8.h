#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

/// Removes the first character from `text`, which must not be empty. A malformed byte reads as U+FFFD.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t character);

}  // namespace Engine::Utf8
