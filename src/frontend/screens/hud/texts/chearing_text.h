#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Gonflo {

/// A word of praise over the room: plain, or bouncing when the cohort has richer effects. It runs in real time.
class ChearingText : public Engine::Component {
public:
    /// Where the word springs up.
    enum class Spot {
        /// The middle of the room, over the balloon that earned it.
        OverTheBalloons,
        /// Low on the screen, under the top of the room where the balloons gather, as when a room is cleared.
        UnderTheBalloons,
    };

    static ChearingText& Build(Engine::Object& root);

    /// The bouncing style goes by `power`, and says nothing of a small balloon.
    void Show(std::string_view text, float power, Spot spot = Spot::OverTheBalloons);
    void ShowLong(std::string_view text);
    /// Fades out.
    void Hide();
    /// Shrinks away.
    void DoFade(float duration, float delay);
    /// Goes at once.
    void Disable();

private:
    struct Swell {
        float scale;
        float seconds;
        float fadeDelay;
        float fadeSeconds;
    };

    void ShowPlain(std::string_view text, const Swell& swell);
    void ShowJuicy(std::string_view text, Engine::Label& label);
    void FadePlain(float seconds, float delay);
    void MoveTo(Spot spot);

    Engine::Ref<Engine::Label> textComboCount;
    Engine::Ref<Engine::Label> juicyTextComboCountSmall;
    Engine::Ref<Engine::Label> juicyTextComboCountBig;
    /// Where the words rest, from their anchor; the bouncing ones float off from it.
    Engine::Vec2 rest;
};

}  // namespace Gonflo
