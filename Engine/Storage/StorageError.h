#pragma once

#include <stdexcept>

namespace Engine {

/// A file of the private folder that could not be read or written; the message
/// names the path and the reason.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Engine
