#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/object.h"

/// The things that a room file can name. To add one, write its builder and give it a line in piece_kinds.cpp.
namespace Gonflo::Pieces {

/// Dresses `piece`, an empty and sleeping child of the room, from its entry in the file. The fields that every piece
/// may have are applied already: "kind", "name", "at" ([x, y]), "angle" and "scale".
using Builder = void (*)(Engine::Object& piece, const Engine::Json& entry);

/// Every builder starts with this. It throws, with the file and the place, for a field that is not common or listed.
inline void AllowFields(const Engine::Json& entry, std::initializer_list<std::string_view> fields) {
    static constexpr std::string_view Common[] = {"kind", "name", "at", "angle", "scale"};
    entry.AllowOnly(fields, Common);
}

/// The empty child for an entry, with the common fields applied.
Engine::Object& Place(Engine::Object& parent, const Engine::Json& entry);

/// Builds one entry under `parent`; a builder may call it for the pieces that it carries. Throws `JsonError`.
Engine::Object& Add(Engine::Object& parent, const Engine::Json& entry);

/// The same for a piece made once its room is set up, as a nest's or a row's are. The room handed out its services
/// as it woke, to the pieces that it had then, so this one carries its own way to them: build it inside an
/// `Instantiate`, whose end wakes it. Every maker of late pieces builds them with this.
Engine::Object& AddLate(Engine::Object& parent, const Engine::Json& entry);

}  // namespace Gonflo::Pieces
