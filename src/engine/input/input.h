#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/math.h"

namespace Engine {

enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // clang-format on
    Back,
    Enter,
    Backspace,
    Space,
    Left,
    Right,
    Up,
    Down,
};

/// The arrows, or W, A, S and D.
enum class InputAxis { Horizontal, Vertical };

/// The one finger, or the mouse with its button down, as this frame sees it. In screen pixels from the bottom left.
struct Finger {
    /// Where it is, or where it was lifted.
    Vec2 position;
    /// Since the frame before; zero in the frame it lands.
    Vec2 delta;
    Vec2 startPosition;
    bool isDown = false;
    /// Each is true for one frame, and never both in the same one.
    bool wentDown = false;
    bool wentUp = false;
    /// With `wentUp`: the system took the touch away, so it is no click.
    bool cancelled = false;
};

/// The finger and the keys. They change only at the start of a frame, before `Phase::UiInput`.
namespace Input {

const Finger& GetFinger();
bool IsHeld(Key key);
/// In this frame.
bool WasPressed(Key key);
/// -1, 0 or 1.
float GetAxis(InputAxis axis);

/// The UTF-8 text typed for this frame. Backspace and Enter come as keys.
const std::string& TypedText();
/// A text field turns this on while it has the focus: it brings up the on-screen keyboard and silences the letter keys.
void SetTextEntry(bool active);
bool IsTextEntryActive();

/// "a", "back", "enter", "left" and so on, in any case.
std::optional<Key> KeyNamed(std::string_view name);

// What the window, the driver and tests feed in. It counts from the next frame on; a press and a lift that come
// together are spread over two frames, so that none is lost.

void PressFinger(Vec2 position);
void MoveFinger(Vec2 position);
void LiftFinger();
void CancelFinger();
void PressKey(Key key);
void ReleaseKey(Key key);
/// Presses and releases.
void TapKey(Key key);
void Type(std::string_view text);

}  // namespace Input
}  // namespace Engine
