/*
 * Names the event types by their arguments, then derives separate types for events that must not
 * be mixed up. An alias creates no new type: the SceneObject and Skin events are both
 * GameEvent<Engine::Object*>, and the compiler accepts one for the other. The derived structs add
 * no members and take raising and listening from their base.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/events/game_event.h"

namespace Gonflo {
// A declaration is enough here, since the events carry only a pointer to it.
class Balloon;
}

namespace Quillmere::Internal::SOEvent {

// Events and their listeners, by the shape of their arguments.
using QZGameEvent = GameEvent<>;
using QZGameEventBool = GameEvent<bool>;
using QZGameEventInt = GameEvent<int>;
using QZGameEventFloat = GameEvent<float>;
using QZGameEventString = GameEvent<const std::string&>;
using QZGameEventBalloon = GameEvent<Gonflo::Balloon*>;
using QZGameEventSceneObject = GameEvent<Engine::Object*>;
using QZGameEventSkin = GameEvent<Engine::Object*>;
using QZGameEventVec3 = GameEvent<Engine::Vec3>;
using QZGameEventListVec3 = GameEvent<const std::vector<Engine::Vec3>&>;
using QZGameEventSceneObjectBool = GameEvent<Engine::Object*, bool>;
using QZGameEventIntBool = GameEvent<int, bool>;
using QZGameEventIntInt = GameEvent<int, int>;
using QZGameEventIntBoolInt = GameEvent<int, bool, int>;

using QZGameEventListener = QZGameEvent::Listener;
using QZGameEventListenerBool = QZGameEventBool::Listener;
using QZGameEventListenerInt = QZGameEventInt::Listener;
using QZGameEventListenerFloat = QZGameEventFloat::Listener;
using QZGameEventListenerString = QZGameEventString::Listener;
using QZGameEventListenerBalloon = QZGameEventBalloon::Listener;
using QZGameEventListenerSceneObject = QZGameEventSceneObject::Listener;
using QZGameEventListenerSkin = QZGameEventSkin::Listener;
using QZGameEventListenerVec3 = QZGameEventVec3::Listener;
using QZGameEventListenerListVec3 = QZGameEventListVec3::Listener;
using QZGameEventListenerSceneObjectBool = QZGameEventSceneObjectBool::Listener;
using QZGameEventListenerIntBool = QZGameEventIntBool::Listener;
using QZGameEventListenerIntInt = QZGameEventIntInt::Listener;
using QZGameEventListenerIntBoolInt = QZGameEventIntBoolInt::Listener;

// Events with a type of their own, so that a field can take no other.
struct QZGameEvent_OnClickedStartButton : QZGameEvent {};
// Its inherited Listener is the plain GameEventListener<>, the same type for every event without
// arguments. The cast in GameEvent::Raise relies on that, so a derived event needs no listener
// class of its own.
struct QZGameEvent_OnClickedNextButton : QZGameEvent {};
struct QZGameEvent_OnCollectCoin : QZGameEvent {};
struct QZGameEvent_OnPhysicsStep : QZGameEvent {};
struct QZGameEvent_OnGameManagerStarted : QZGameEvent {};
struct QZGameEvent_OnMainSceneWillBeReloaded : QZGameEvent {};
struct QZGameEvent_OnProgressionCompleted : QZGameEvent {};
struct QZGameEvent_OnStarsEmpty : QZGameEvent {};
struct QZGameEvent_OnStarsFull : QZGameEvent {};
struct QZGameEvent_OnUpdate : QZGameEvent {};
struct QZGameEventBool_OnGameHasStarted : QZGameEventBool {};
// Carries a bool like the event above, yet a reference to one cannot bind to the other.
struct QZGameEventBool_OnGridStepCompleted : QZGameEventBool {};
struct QZGameEventInt_OnClickedClaimCoinsButton : QZGameEventInt {};
// The text travels by reference down to the listener component, so the string given to Raise has
// to live until the raise returns.
struct QZGameEventString_OnGameOver : QZGameEventString {};
// The order of the arguments carries their meaning, as the types alone do not tell the two ints
// apart: Raise(7, true, 1200) is level 7, won, with a score of 1200.
struct QZGameEventIntBoolInt_OnLevelCompleted : QZGameEventIntBoolInt {};

}  // namespace Quillmere::Internal::SOEvent
