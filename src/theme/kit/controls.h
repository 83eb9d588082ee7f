#pragma once

#include "engine/ui/controls/toggle.h"
#include "theme/kit/piece.h"
#include "theme/widgets/chunky_button.h"
#include "theme/widgets/clicks.h"

/// Name a control for what it does ("Play", "Claim", "Close"): tools and tests find it by that name.
namespace Kit {

/// 540 by 180. Its text and icon follow its height.
Piece<Theme::ChunkyButton> Button(Engine::Object& parent, std::string name, std::string_view text,
                                  Theme::Tone tone = Theme::Tone::Green, std::string_view icon = {});
/// For what costs watching a video. 660 by 180.
Piece<Theme::ChunkyButton> VideoButton(Engine::Object& parent, std::string name, std::string_view text,
                                       Theme::Tone tone = Theme::Tone::Green);
/// For what costs coins; `text` may be empty.
Piece<Theme::ChunkyButton> PriceButton(Engine::Object& parent, std::string name, std::string_view text,
                                       std::int64_t price, Theme::Tone tone = Theme::Tone::Gold);
/// 120 by 128.
Piece<Theme::ChunkyButton> IconButton(Engine::Object& parent, std::string name, std::string_view icon,
                                      Theme::Tone tone = Theme::Tone::Blue);
/// Named "Close", and placed in the parent's top right corner. The back key presses it.
Piece<Theme::ChunkyButton> CloseButton(Engine::Object& parent);
/// An icon button of 148 by 156 with a hidden `badge`, and a `caption` under it unless that is empty.
Piece<Theme::ChunkyButton> SideWidget(Engine::Object& parent, std::string name, std::string_view icon, Theme::Tone tone,
                                      std::string_view caption = {});
/// Only words, for declining. 480 by 110; on paper pass `Palette::SoftInk`.
Piece<Theme::SquashButton> TextButton(Engine::Object& parent, std::string name, std::string_view text,
                                      Engine::Color color = Theme::Palette::Lilac);
/// No look of its own: whatever is put under its `body` squashes and clicks like the rest.
Piece<Theme::SquashButton> BareButton(Engine::Object& parent, std::string name, Engine::Vec2 size);

/// An on-off switch, 170 by 92.
Piece<Engine::Toggle> Switch(Engine::Object& parent, std::string name, bool on = false);
/// A dark row along the parent's bottom edge, 168 high.
Piece<Engine::ToggleGroup> TabBar(Engine::Object& parent);
/// Shares the bar's width with the other tabs. The one that is on is raised and blue. `icon` may be empty.
Piece<Engine::Toggle> Tab(Engine::ToggleGroup& bar, std::string name, std::string_view text,
                          std::string_view icon = {});

}  // namespace Kit
