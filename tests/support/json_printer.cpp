/*
 * Prints through Dump, from Json's own namespace, where GoogleTest finds it by argument-dependent
 * lookup.
 */
#include "support/json_printer.h"

namespace Engine {

void PrintTo(const Json& json, std::ostream* out) {
    *out << json.Dump();
}

}  // namespace Engine
