#pragma once

#include "engine/core/math/color.h"

namespace Gonflo {

/// What a rope and its padlock are made of.
struct LockMaterial {
    /// Art paths.
    const char* rope;
    const char* padlock;
    Engine::Color textOutline;

    /// For an ordinary room, and for the last of a level.
    static const LockMaterial Grey, Gold;
};

inline constexpr LockMaterial LockMaterial::Grey{"locks/rope_grey", "locks/padlock_grey", Engine::Color::Hex(0x453d82)};
inline constexpr LockMaterial LockMaterial::Gold{"locks/rope_gold", "locks/padlock_gold", Engine::Color::Hex(0xa85c00)};

}  // namespace Gonflo
