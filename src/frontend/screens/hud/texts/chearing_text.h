#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "frontend/forward.h"

namespace Engine {
class DeclaredOverlap;
}

namespace Gonflo {

/// A word of praise over the room: plain, or bouncing when the cohort has richer effects. It runs in real time.
class ChearingText : public Engine::Component {
public:
    /// Where the word springs up.
    enum class Spot {
        /// The middle of the room, over the balloon that earned it, or above or below it where numbers lie there.
        OverTheBalloons,
        /// High on the screen, as the camera climbs to the next room: a passing word over whatever lies there.
        BetweenRooms,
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
    /// Where a word over the balloons springs up, in screen pixels, whether one shows or not: a hint keeps clear of it.
    Engine::Rect PlaceOverTheBalloons() const;

private:
    void LateUpdate() override;
    bool IsShowing() const;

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
    /// Where a word over the balloons rests, from the middle of the screen: over them, but clear of a mode's banner
    /// and of what the canvases write, and with `ofTheNumbers` of the numbers in the room and of where the balloons on
    /// the move take theirs; none where no place is.
    std::optional<Engine::Vec2> ClearPlace(bool ofTheNumbers) const;
    /// What a word over the balloons keeps clear of, on the screen: a mode's banner and what the canvases write, and
    /// with `numbers` the numbers in the room and where those of balloons on the move will be within `seconds`.
    std::vector<Engine::Rect> Taken(float seconds, bool numbers) const;
    void HideWords();
    void ShowNow(std::string_view text, float power);

    Engine::Ref<Engine::Label> textComboCount;
    Engine::Ref<Engine::Label> juicyTextComboCountSmall;
    Engine::Ref<Engine::Label> juicyTextComboCountBig;
    /// Over the scene, and over its numbers too while the room leaves the word no place clear of them; over anything
    /// between rooms.
    Engine::Ref<Engine::DeclaredOverlap> over;
    /// Where the words rest, from their anchor; the bouncing ones float off from it.
    Engine::Vec2 rest;
    Spot spot = Spot::OverTheBalloons;
};

}  // namespace Gonflo
