#pragma once

#include "theme/kit/piece.h"
#include "theme/widgets/badge.h"
#include "theme/widgets/counter.h"
#include "theme/widgets/progress_bar.h"

namespace Kit {

/// A dark pill of 280 by 88 with an icon over its left end. Its icon and text follow its height.
Piece<Theme::Counter> Pill(Engine::Object& parent, std::string name, std::string_view icon,
                           std::string_view text = "0");
/// A smaller pill with a clock: feed it `SetSeconds`.
Piece<Theme::Counter> TimerPill(Engine::Object& parent, std::string name);
/// A tiny pill of 168 by 50 with no icon.
Piece<Theme::Counter> Tag(Engine::Object& parent, std::string name, std::string_view text,
                          Engine::Color color = Theme::Palette::Shade);
/// An icon over an amount on a lilac tile of 220 by 250. They follow its size.
Piece<Theme::Counter> RewardTile(Engine::Object& parent, std::string name, std::string_view icon,
                                 std::string_view amount);
/// A pink dot on the parent's top right corner.
Piece<Theme::Badge> Badge(Engine::Object& parent, std::string_view text = "!");
/// 640 by 64, and empty.
Piece<Theme::ProgressBar> ProgressBar(Engine::Object& parent, std::string name, Theme::Tone tone = Theme::Tone::Green);
/// A progress bar that shows a value in a range, such as experience towards a level. The finger passes through it.
Piece<Engine::Slider> ProgressSlider(Engine::Object& parent, std::string name, Theme::Tone tone = Theme::Tone::Green);

}  // namespace Kit
