#pragma once

#include "framework/signals/signal.h"

// The facts of a level that loosely coupled features hear through the `SignalHub`.
namespace Gonflo {

class Balloon;

/// The last step of a release in a running level. Fever and bomb shots do not dispatch it.
struct BalloonCreated : Framework::ASignal<Balloon*> {};
/// A balloon left play, by whatever way.
struct BalloonDestroyed : Framework::ASignal<Balloon*> {};
struct BalloonInflationStarted : Framework::ASignal<Balloon*> {};
/// With the balloon through whose lock the payment went.
struct BalloonTouchedRope : Framework::ASignal<Balloon*> {};

struct Button3DPressed : Framework::ASignal<> {};
/// An inflating balloon woke a pile of boxes.
struct ObstacleActivated : Framework::ASignal<> {};
struct RopeBarDestroyed : Framework::ASignal<> {};
struct OnStartButtonClicked : Framework::ASignal<> {};
/// The start and the end of a climb from one room to the next.
struct LevelTransitionStarted : Framework::ASignal<> {};
struct LevelTransitionFinished : Framework::ASignal<> {};

}  // namespace Gonflo
