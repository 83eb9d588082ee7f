#pragma once

/// What a finger and an eye need, in canvas units. A phone 360 dp wide is 1080 units across; a wider screen, which
/// the canvas fits by its height, is a tablet's and larger still. So a unit is never less than a third of a dp.
namespace Theme::Reach {

/// Each side of a control's touch rectangle: 44 dp.
inline constexpr float SmallestTouch = 132;
/// An em of a text that a player must read: 10 dp.
inline constexpr float SmallestText = 30;

}  // namespace Theme::Reach
