/*
 * Turns runtime type information into readable names through the C++ ABI's demangler.
 */
#include "framework/utility/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Framework {

std::string FullName(std::type_index type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    // The demangler returns null on failure, and then the raw name is given.
    return name ? name.get() : type.name();
}

std::string ShortName(std::type_index type) {
    std::string name = FullName(type);
    // Cut first, since template arguments can hold colons too: A::Box<B::C> must give Box.
    name = name.substr(0, name.find('<'));
    const std::size_t separator = name.rfind(':');
    return separator == std::string::npos ? name : name.substr(separator + 1);
}

}  // namespace Framework
