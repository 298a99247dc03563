#pragma once

#include <cstdint>

namespace Implementations::UI {

/// A button's logical look.
enum class ButtonState : std::int32_t {
  Active = 0,      // the action can be taken
  Lock = 1,        // the action is not available
  NoCurrency = 2,  // available, but the price cannot be paid
  Unactive = 3,    // the control is switched off
};

}  // namespace Implementations::UI
