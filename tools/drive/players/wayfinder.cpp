/*
 * Taps through whatever interface stands between the driver and a playable level. `ClearTheWay`
 * spends one glance between a player's moves, while `ReachLevel` keeps glancing by itself until
 * the level is clear. Both choose their button through `TapWayOn`, whose tap counts and idle count
 * last from call to call, so a button that keeps coming back loses its turn to others.
 */
#include "drive/players/wayfinder.h"

#include "drive/driver.h"
#include "drive/players/player.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/pointer/ui_pointer.h"
#include "engine/ui/ui_survey.h"
#include "gameplay/flow/manager/game_manager.h"

using namespace Engine;
using namespace Gonflo;

namespace Drive {
namespace {

constexpr int GlanceFrames = 20;
constexpr int GlancesOfPatience = 18;
constexpr int MostGlances = 900;
/// A button that was tapped this often is taken to lead in a circle.
constexpr int TapsOfTrust = 8;

/// The most modest first.
constexpr std::string_view WaysOn[] = {"Decline", "Close", "Continue", "Next", "Start", "Retry", "Play"};

// Only the middle of the screen is probed, so controls along the edges do not count as cover.
bool IsCovered() {
    return UiPointer::Raycast(Screen::Size() / 2.f) != nullptr;
}

bool OffersToStart() {
    return std::ranges::any_of(UiSurvey::ReachableControls(), [](const UiSurvey::Target& target) {
        return std::ranges::count(WaysOn, target.name) > 0;
    });
}

}  // namespace

bool Wayfinder::ClearTheWay() {
    // A finger that is down belongs to a player's unfinished move, which a tap would disturb.
    if (Input::GetFinger().isDown) return false;
    // Needs a game manager, which `Play` makes sure of before its loop.
    if (!IsCovered() && (GameManager::Instance()->GameHasStarted() || !OffersToStart())) {
        idleGlances = 0;
        return false;
    }
    TapWayOn();
    driver.RunFrames(GlanceFrames);
    return true;
}

bool Wayfinder::ReachLevel() {
    // Twice running, since a level may be about to give way to another scene.
    int clearGlances = 0;
    for (int glance = 0; glance < MostGlances && clearGlances < 2; ++glance) {
        const bool isClear = GameManager::Instance() && Player::IsOpen() && !IsCovered();
        clearGlances = isClear ? clearGlances + 1 : 0;
        if (!isClear) TapWayOn();
        driver.RunFrames(GlanceFrames);
    }
    return clearGlances == 2;
}

void Wayfinder::TapWayOn() {
    const std::vector<UiSurvey::Target> targets = UiSurvey::ReachableControls();
    const auto tap = [this](const UiSurvey::Target& target) {
        ++taps[target.name];
        driver.Tap(target.point);
    };
    for (std::string_view name : WaysOn) {
        const auto target = std::ranges::find(targets, name, &UiSurvey::Target::name);
        if (target != targets.end() && taps[target->name] < TapsOfTrust) return tap(*target);
    }
    // Reached only when no known button has trust left. Eighteen such glances of 20 frames make
    // 360 frames of waiting.
    if (++idleGlances < GlancesOfPatience) return;

    idleGlances = 0;
    // Gives the known buttons another eight taps each from here on.
    for (std::string_view name : WaysOn) taps.erase(std::string(name));
    if (targets.empty()) return driver.Tap(Screen::Size() / 2.f);
    // Known buttons rank as the most worn, so the least tapped of the others goes first, and a
    // known one only if there is nothing else.
    const auto wear = [this](const UiSurvey::Target& target) {
        return std::ranges::count(WaysOn, target.name) ? MostGlances : taps[target.name];
    };
    tap(*std::ranges::min_element(targets, {}, wear));
}

}  // namespace Drive
