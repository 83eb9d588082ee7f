#pragma once

namespace Gonflo {

/// How a spin of the prize wheel is paid for.
enum class WheelState { Free, RV, Tickets, Respin };

}  // namespace Gonflo
