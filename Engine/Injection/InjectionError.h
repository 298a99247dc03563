#pragma once

#include <stdexcept>

namespace Engine {

/// A wiring error: a dependency that no registration or parameter provides.
/// The message names the type being built and the type it is missing.
class InjectionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Engine
