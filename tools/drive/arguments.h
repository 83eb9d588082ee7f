#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Drive {

/// A command that cannot be carried out. Its message is the answer, and the run goes on.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a command line, taken from the front. Each throws `CommandError` when the word is missing or wrong.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    std::string Word();
    /// Finite, and of a size that suits seconds and pixels.
    double Number();
    /// All that is left, spaces included.
    std::string Rest();
    int Count() const;

private:
    std::string_view rest;
};

}  // namespace Drive
