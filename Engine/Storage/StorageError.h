#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

/// What kind of failure a `StorageError` reports.
enum class StorageFailure {
  Access,    ///< the file could not be opened, read or written (missing, permissions, disk full)
  TooLarge,  ///< the file was read, but holds more than the reader allows
};

/// A file of the private folder that could not be read or written; the message
/// names the path and the reason.
class StorageError : public std::runtime_error {
 public:
  explicit StorageError(const std::string& message, StorageFailure failure = StorageFailure::Access)
      : std::runtime_error(message), _failure(failure) {}

  StorageFailure Failure() const { return _failure; }

 private:
  StorageFailure _failure;
};

}  // namespace Engine
