#include "gameplay/rooms/piece_kinds.h"

#include <map>

using namespace Engine;

namespace Gonflo::Pieces {
namespace {

const std::map<std::string_view, Builder> Kinds = {
    // clang-format off
    // clang-format on
};

}  // namespace

Object& Add(Object& parent, const Json& entry) {
    const std::string kind = entry["kind"].As<std::string>();
    const auto found = Kinds.find(kind);
    if (found == Kinds.end()) entry["kind"].Fail("unknown kind \"" + kind + "\"");

    Object& piece = parent.AddChild(entry.Get("name", kind));
    piece.transform.SetLocalPosition2D(entry.Get("at", Vec2()));
    piece.transform.SetLocalAngle(entry.Get("angle", 0.f));
    piece.transform.SetLocalScale(entry.Get("scale", 1.f));
    found->second(piece, entry);
    return piece;
}

}  // namespace Gonflo::Pieces
