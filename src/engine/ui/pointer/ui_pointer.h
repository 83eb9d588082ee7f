#pragma once

#include <vector>

#include "engine/core/object.h"

/// What is under a screen point, and pointer notices sent by code.
namespace Engine::UiPointer {

/// The frontmost UI object that stops a finger at a screen point, or null.
Object* Raycast(Vec2 screenPoint);
/// All of them, front to back.
std::vector<Object*> RaycastAll(Vec2 screenPoint);
/// The object whose handlers would get a press at a screen point, or null.
Object* HandlerAt(Vec2 screenPoint);

/// These reach the enabled handlers of `target` itself, with the finger at its centre.
void SendDown(Object& target);
void SendUp(Object& target);
void SendClick(Object& target);

}  // namespace Engine::UiPointer
