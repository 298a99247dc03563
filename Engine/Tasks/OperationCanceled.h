#pragma once

#include <stdexcept>

namespace Engine {

/// The outcome of a task whose wait was cancelled. Tasks that end with it are
/// cancelled, not failed: fire-and-forget never logs it as an error.
class OperationCanceled : public std::runtime_error {
 public:
  OperationCanceled() : std::runtime_error("the operation was cancelled") {}
  using std::runtime_error::runtime_error;
};

}  // namespace Engine
