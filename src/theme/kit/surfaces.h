#pragma once

#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/image.h"
#include "theme/kit/piece.h"
#include "theme/widgets/list_row.h"
#include "theme/widgets/popup_card.h"
#include "theme/widgets/sky.h"
#include "theme/widgets/slab.h"
#include "theme/widgets/speech_bubble.h"

namespace Kit {

/// A sheet of paper with a lip. It stops the finger.
Piece<Theme::Slab> Card(Engine::Object& parent, std::string name, Engine::Vec2 size = {880, 820});
/// A card with a ribbon over its top edge; leave the top 100 units free.
Piece<Theme::PopupCard> Popup(Engine::Object& parent, std::string_view title, Engine::Vec2 size = {880, 820},
                              Theme::Tone tone = Theme::Tone::Pink);
/// Coloured and glossy like a button, but only to look at.
Piece<Theme::Slab> Plate(Engine::Object& parent, std::string name, Engine::Vec2 size, Theme::Tone tone);
/// A title on a plate, 800 by 180.
Piece<Theme::Ribbon> Ribbon(Engine::Object& parent, std::string name, std::string_view title,
                            Theme::Tone tone = Theme::Tone::Pink);
/// A flat rounded box. The default colour is for light text over the game; on paper use `Palette::Lilac`.
Piece<Engine::Box> Panel(Engine::Object& parent, std::string name, Engine::Vec2 size,
                         Engine::Color color = Theme::Palette::Shade, float radius = 36);
/// The ground of a line in a list on paper, 790 by 108. A highlighted one is gold and stands out a little.
Piece<Theme::ListRow> ListRow(Engine::Object& parent, std::string name, bool highlighted = false);
/// 640 by 200, with its tail on the side that `tail` names: `Anchor::Bottom`, or `{0.2f, 1}` for the top left.
Piece<Theme::SpeechBubble> SpeechBubble(Engine::Object& parent, std::string name, std::string_view text,
                                        Engine::Vec2 tail = Engine::Anchor::Bottom);

/// Darkens all of its parent and stops the finger.
Piece<Engine::Box> Dim(Engine::Object& parent, Engine::Color color = Theme::Palette::Dim);
/// Slowly turning rays, to stand behind a prize.
Piece<Engine::Image> Sunburst(Engine::Object& parent, float size = 1500,
                              Engine::Color color = Engine::Color::White.WithAlpha(0.16f));
/// Fills its parent with a gradient and drifting clouds.
Piece<Theme::Sky> Sky(Engine::Object& parent, Engine::Color top = Theme::Palette::SkyTop,
                      Engine::Color bottom = Theme::Palette::SkyBottom);

}  // namespace Kit
