#pragma once

#include <string>

#include "engine/core/math/color.h"
#include "framework/utility/global_values.h"
#include "framework/utility/so_singleton.h"
#include "theme/palette.h"

namespace Gonflo {

/// The colours of a button or a banner.
struct PanelColors {
    Engine::Color mainColor;
    Engine::Color outlineColor;
    Engine::Color textColor = Engine::Color::White;

    static constexpr PanelColors Of(const Theme::Tone& tone) { return {tone.bottom, tone.lip}; }
    /// For the kit's pieces, which are lighter at the top.
    Theme::Tone AsTone() const;
};

/// The colours, texts and switches of the menus and the HUD. Read a value when it is needed.
class MenuManagerSettings : public Framework::SOSingleton<MenuManagerSettings> {
public:
    enum class ProgressionBarType { BAR, BAR_RACE, BAR_ICON, GRIDS, NOTHING };

    struct ButtonNextLevelSettings {
        PanelColors success = PanelColors::Of(Theme::Tone::Green);
        PanelColors gameOver = PanelColors::Of(Theme::Tone::Blue);
    };

    struct PanelGameOverSettings {
        /// Retries by itself, without a retry button.
        bool autoReloadWithoutButtonAtGameOver = false;
        /// Real seconds before the panel comes in.
        float delay = 0;
        float anglePanelGameOVer = 5;
        PanelColors colors = PanelColors::Of(Theme::Tone::Purple);
    };

    struct StarPanelSettings {
        /// On, the stars start full and are lost; off, they start empty and are earned.
        bool fullAtStart = false;
        std::string imageStarEmpty = "icons/star_empty";
        std::string imageStarFull = "icons/star";
        float scale = 1;
    };

    ButtonNextLevelSettings buttonNextLevelSettings;
    PanelColors buttonRvClaimSettings = PanelColors::Of(Theme::Tone::Green);
    PanelGameOverSettings panelGameOverSettings;
    StarPanelSettings starPanelSettings;
    std::string bandeauBonusText = "BONUS LEVEL";
    PanelColors bonusLevelBandeauColor = PanelColors::Of(Theme::Tone::Pink);
    ProgressionBarType PROGRESSION_BAR_TYPE = ProgressionBarType::BAR;

    /// The ground of the loading page's bar.
    Engine::Color loadingPageBackgroundColor = Theme::Palette::Ink.WithAlpha(0.45f);

    /// Off, the pictures in bubbles on the map stay hidden.
    Framework::GlobalBool imageBubbles{true};

    bool animScaleButton = true;
    bool useLoadingPage = true;
    /// Off, the HUD starts play on any touch, besides what the level does with its first one.
    bool useButtonToStart = true;
    /// The game-over panel's button that steps back a level.
    bool useResetButton = false;
    /// The best score in the HUD.
    bool displayTextScore = false;
    /// An old device shows no praise.
    bool isOldDevice = false;

    bool IS_NOTHING() const { return PROGRESSION_BAR_TYPE == ProgressionBarType::NOTHING; }
};

}  // namespace Gonflo
