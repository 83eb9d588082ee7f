#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "framework/utility/saved_values.h"
#include "framework/utility/so_singleton.h"

namespace Gonflo {

/// The colour sets of content/tables/level_colors.json, and the shared materials that they tint.
class ColorManager : public Framework::SOSingleton<ColorManager> {
public:
    using LevelColors = std::map<std::string, Engine::Color, std::less<>>;

    /// How many levels in a row share a set. Below 1, each level has its own.
    static constexpr Framework::GlobalSavedInt changeColorFrequency{"ChangeColorFrequency", -1};

    std::vector<LevelColors> levelColors;
    /// Used instead by the cohorts of the colour test.
    std::vector<LevelColors> brassfoldLevelColors;
    /// The materials that take each colour as their main one.
    std::map<std::string, std::vector<Engine::MaterialPtr>> dicoKeyMat;

    ColorManager();

    /// Nothing when the level's set has no such colour.
    std::optional<Engine::Color> GetColor(int currentLevel, std::string_view valueName) const;
    /// Tints the listed materials, and those that derive from them. One whose colour the set lacks is left alone.
    void SetColors(int currentLevel) const;
};

}  // namespace Gonflo
