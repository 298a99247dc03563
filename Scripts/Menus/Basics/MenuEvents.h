#pragma once

namespace Implementations::Menus {

/// Raised on the event bus when the reward screen closes: the player took the case's rewards.
struct TakeCaseEvent {};

}  // namespace Implementations::Menus
