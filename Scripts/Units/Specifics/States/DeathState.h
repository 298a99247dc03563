#pragma once

#include "AIStateMachine/Specifics/BaseState.h"

namespace Implementations::AI {

/// The final state of the graphs that have one; it does nothing.
class DeathState final : public BaseState {};

}  // namespace Implementations::AI
