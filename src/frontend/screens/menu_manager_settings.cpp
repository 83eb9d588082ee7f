/*
 * Derives a shaded tone from a panel's flat colours.
 */
#include "frontend/screens/menu_manager_settings.h"

#include "engine/core/math/math.h"

using namespace Engine;
using namespace Theme;

namespace Gonflo {

Tone PanelColors::AsTone() const {
    // A match lends its own top colour, but the outline is still this panel's.
    for (const Tone& tone : {Tone::Green, Tone::Blue, Tone::Gold, Tone::Pink, Tone::Purple})
        if (tone.bottom == mainColor) return {tone.top, mainColor, outlineColor};
    return {Lerp(mainColor, Color::White, 0.35f), mainColor, outlineColor};
}

}  // namespace Gonflo
