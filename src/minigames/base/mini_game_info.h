#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/math/color.h"

namespace Gonflo {

/// What is known of a mini-game without building it: its line of content/minigames/catalogue.json. It lasts for the
/// run.
struct MiniGameInfo {
    /// How many numbered levels the menus offer for a game without boards.
    static constexpr int DefaultLevelCount = 25;

    std::string name;
    /// A term to translate, and the end of the game's saved keys.
    std::string miniGameTitle;
    /// Art paths.
    std::string spriteIconForButton;
    std::string previewImage;
    Engine::Color backgroundButtonColor;
    Engine::Color skyTop, skyBottom, backdrop;
    std::string bubbleText;
    /// The game's own file; an empty object when it has none.
    Engine::Json content;

    /// Throws for a name that the catalogue lacks.
    static const MiniGameInfo& Named(std::string_view name);
    /// The game at a saga level, or during a bonus at that index of the bonus list. Null when it has no template.
    static const MiniGameInfo* At(int level);

    /// "Level_MiniGame_" and its name.
    std::string TemplateName() const;
    /// The number of its "boards"; 0 without any.
    int GetLevelCount() const;
    int LevelsOffered() const { return GetLevelCount() > 0 ? GetLevelCount() : DefaultLevelCount; }
};

}  // namespace Gonflo
