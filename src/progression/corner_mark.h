#pragma once

#include "theme/kit.h"

namespace Gonflo {

/// A glyph on a disc over the top right corner of `parent`: a tick for what is earned, a lock for what is not.
inline Engine::Object& AddCornerMark(Engine::Object& parent, std::string name, std::string_view glyph,
                                     Engine::Color color, float size = 60) {
    const auto disc = Kit::Panel(parent, std::move(name), {size, size}, color, Engine::Box::Round)
                          .At(Engine::Anchor::TopRight, -size / 4, -size / 6);
    disc->Border(size / 12, Engine::Color::White);
    Kit::Icon(disc, "Glyph", glyph, size * 0.58f);
    return disc;
}

}  // namespace Gonflo
