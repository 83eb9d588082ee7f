/*
 * Queues raw finger, key and text events and hands them out frame by frame, so that a quick press
 * and release in one frame is still seen. Both readers and writers go through Present, which calls
 * CatchUp and moves the queues on at most once per frame count. Whatever is queued after that
 * waits for a later frame. Gestures and GetAxis-style readers therefore see one steady state
 * throughout a frame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <deque>

#include "engine/core/time/time.h"
#include "engine/core/world.h"

namespace Engine::Input {
namespace {

constexpr std::pair<std::string_view, Key> KeyNames[] = {
    {"back", Key::Back},   {"escape", Key::Back}, {"enter", Key::Enter}, {"return", Key::Enter},
    {"space", Key::Space}, {"left", Key::Left},   {"right", Key::Right}, {"backspace", Key::Backspace},
    {"up", Key::Up},       {"down", Key::Down},
};

using KeySet = std::bitset<std::size_t(Key::Down) + 1>;

struct FingerEvent {
    enum class Kind { Press, Move, Lift, Cancel } kind;
    Vec2 position;
};

struct KeyEvent {
    Key key;
    bool down;
};

class State : public Tracked {
public:
    Finger finger;
    KeySet held;
    KeySet pressed;
    std::string typed;
    bool textEntry = false;

    std::deque<FingerEvent> fingerQueue;
    std::deque<KeyEvent> keyQueue;
    std::string textQueue;

    State() {
        World::Current().Schedule(Phase::UiInput, *this, [this] { CatchUp(); });
    }

    /// Every reader calls this first, so it does not matter who comes first in a frame.
    void CatchUp() {
        // The first call in a frame finds an older count and goes on; later ones find the current
        // count and return.
        if (std::exchange(frame, Time::FrameCount()) == Time::FrameCount()) return;
        AdvanceFinger();
        AdvanceKeys();
        // Replaced even when nothing was queued, so typed text lasts one frame.
        typed = std::exchange(textQueue, {});
    }

private:
    void AdvanceFinger() {
        const Vec2 before = finger.position;
        finger.wentDown = finger.wentUp = finger.cancelled = false;
        // Stops after a landing or a lift, so a frame reports one or the other. Press, Move, Lift
        // queued together give wentDown in one frame, then the move and wentUp in the next.
        // Consecutive moves merge into one delta.
        for (; !fingerQueue.empty() && !finger.wentDown && !finger.wentUp; fingerQueue.pop_front())
            Apply(fingerQueue.front());
        // On landing, the earlier position belongs to the previous touch, so the difference would
        // be a false jump.
        finger.delta = finger.wentDown ? Vec2(0) : finger.position - before;
    }

    void Apply(const FingerEvent& event) {
        using enum FingerEvent::Kind;
        if (event.kind == Press && !finger.isDown) {
            finger.isDown = finger.wentDown = true;
            finger.startPosition = event.position;
        }
        // Moves, lifts and cancels without a finger down are dropped. A press while it is down
        // gets past this and counts as a move.
        if (!finger.isDown) return;
        if (event.kind == Press || event.kind == Move) {
            finger.position = event.position;
        } else {
            finger.isDown = false;
            finger.wentUp = true;
            finger.cancelled = event.kind == Cancel;
        }
    }

    void AdvanceKeys() {
        pressed.reset();
        for (; !keyQueue.empty(); keyQueue.pop_front()) {
            const auto [key, down] = keyQueue.front();
            // A second event for a key pressed in this frame waits, along with everything behind
            // it, which preserves the order. A tap of Space is thus pressed and held in one frame
            // and released in the next.
            if (pressed[std::size_t(key)]) break;
            held[std::size_t(key)] = pressed[std::size_t(key)] = down;
        }
    }

    // Starts at the current count, so events queued in the frame that creates the state arrive in
    // the next one.
    std::int64_t frame = Time::FrameCount();
};

State& Present() {
    State& state = Use<State>();
    state.CatchUp();
    return state;
}

float Opposed(Key less, Key lessLetter, Key more, Key moreLetter) {
    // Joining each pair first keeps the result within -1 to 1: Left and A together give -1, and
    // Left with D gives 0.
    return float(IsHeld(more) || IsHeld(moreLetter)) - float(IsHeld(less) || IsHeld(lessLetter));
}

}  // namespace

const Finger& GetFinger() {
    return Present().finger;
}
bool IsHeld(Key key) {
    return Present().held[std::size_t(key)];
}
bool WasPressed(Key key) {
    return Present().pressed[std::size_t(key)];
}

float GetAxis(InputAxis axis) {
    return axis == InputAxis::Horizontal ? Opposed(Key::Left, Key::A, Key::Right, Key::D)
                                         : Opposed(Key::Down, Key::S, Key::Up, Key::W);
}

const std::string& TypedText() {
    return Present().typed;
}
void SetTextEntry(bool active) {
    Present().textEntry = active;
}
bool IsTextEntryActive() {
    return Present().textEntry;
}

std::optional<Key> KeyNamed(std::string_view name) {
    std::string lower(name);
    // Taking the letter as unsigned char matters because tolower is undefined for negative values
    // other than EOF.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return char(std::tolower(letter)); });
    // Relies on the letter keys being numbered from 0 in alphabetical order: "C" becomes 'c' - 'a'
    // = 2.
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return Key(lower[0] - 'a');
    for (const auto& [known, key] : KeyNames)
        if (known == lower) return key;
    return std::nullopt;
}

void PressFinger(Vec2 position) {
    Present().fingerQueue.push_back({FingerEvent::Kind::Press, position});
}
void MoveFinger(Vec2 position) {
    Present().fingerQueue.push_back({FingerEvent::Kind::Move, position});
}
void LiftFinger() {
    Present().fingerQueue.push_back({FingerEvent::Kind::Lift});
}
void CancelFinger() {
    Present().fingerQueue.push_back({FingerEvent::Kind::Cancel});
}

void PressKey(Key key) {
    // During text entry, keys up to Key::Z are dropped so that typing does not trigger them.
    // Releases are not filtered, so a key held when text entry begins can still come up.
    if (key > Key::Z || !IsTextEntryActive()) Present().keyQueue.push_back({key, true});
}

void ReleaseKey(Key key) {
    Present().keyQueue.push_back({key, false});
}

void TapKey(Key key) {
    PressKey(key);
    ReleaseKey(key);
}

void Type(std::string_view text) {
    // Appends, so several calls before the next frame arrive as one string.
    Present().textQueue += text;
}

}  // namespace Engine::Input
