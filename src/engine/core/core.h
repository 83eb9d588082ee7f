#pragma once

// The object model, which nearly every source file needs.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/math/color.h"
#include "engine/core/math/math.h"
#include "engine/core/math/random.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/time/routine.h"
#include "engine/core/time/time.h"
#include "engine/core/world.h"
