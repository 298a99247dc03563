#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

/// Content that cannot be found or used: an unknown catalogue key, a missing
/// file, or an object that cannot be copied. The message names what and where.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Engine
