#pragma once

#include <cstdint>

namespace Implementations::Status {

/// What an operation does to its container. The numbers are saved in authored data.
enum class OperationType : std::int32_t {
  Multiply = 0,       ///< a factor of the controlled value; held
  Increment = 1,      ///< added to the controlled base; held
  Add = 2,            ///< adds a copy of its attribute; held, and undone when it goes
  Remove = 3,         ///< removes the controlled attribute; not held
  AddImposed = 4,     ///< adds status ids to an imposed-status list; not held
  RemoveImposed = 5,  ///< removes status ids from that list; not held
};

/// True for the six values above.
constexpr bool IsKnownOperationType(std::int32_t value) { return value >= 0 && value <= 5; }

}  // namespace Implementations::Status
