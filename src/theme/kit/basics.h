#pragma once

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/linear_layout.h"
#include "theme/kit/piece.h"
#include "theme/typography.h"

namespace Kit {

/// Makes `root` itself a canvas over the whole screen, at least 1080 by 1920 units large.
Piece<Engine::Canvas> Canvas(Engine::Object& root, int sortingOrder = 0);
/// Empty, and filling its parent.
Piece<Engine::RectTransform> Group(Engine::Object& parent, std::string name);
/// A group that keeps clear of notches and system bars.
Piece<Engine::RectTransform> SafeArea(Engine::Object& parent);
/// These three fill their parent and gather their children in the middle. A child's `At` does not count in them.
Piece<Engine::RowLayout> Row(Engine::Object& parent, std::string name, float spacing = 24);
Piece<Engine::ColumnLayout> Column(Engine::Object& parent, std::string name, float spacing = 24);
Piece<Engine::GridLayout> Grid(Engine::Object& parent, std::string name, Engine::Vec2 cell, int columns,
                               float spacing = 24);

/// 760 wide and one line high, or three if the style wraps. The text shrinks to fit.
Piece<Engine::Label> Text(Engine::Object& parent, std::string name, std::string_view text,
                          const Engine::TextStyle& style);
/// White and outlined.
Piece<Engine::Label> Title(Engine::Object& parent, std::string name, std::string_view text);
Piece<Engine::Label> Heading(Engine::Object& parent, std::string name, std::string_view text);
/// Dark and wrapping, for paper.
Piece<Engine::Label> Body(Engine::Object& parent, std::string name, std::string_view text);
Piece<Engine::Label> Caption(Engine::Object& parent, std::string name, std::string_view text);

/// `art` is a path under content/art, such as "icons/coin". The "glyphs/" are white, to be tinted.
Piece<Engine::Image> Icon(Engine::Object& parent, std::string name, std::string_view art, float size = 128,
                          Engine::Color tint = Engine::Color::White);

}  // namespace Kit
