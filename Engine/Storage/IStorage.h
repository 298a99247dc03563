#pragma once

#include <cstddef>
#include <limits>
#include <string>

#include "Engine/Tasks/Task.h"

namespace Engine {

/// Whole-text files of the app's private folder, by plain file name.
class IStorage {
 public:
  static constexpr std::size_t kNoSizeLimit = std::numeric_limits<std::size_t>::max();

  virtual ~IStorage() = default;

  /// True when the file exists.
  virtual bool Exists(const std::string& fileName) const = 0;
  /// The whole file as UTF-8 text. Throws `StorageError` when it is missing or cannot be
  /// read (`StorageFailure::Access`), or holds more than `maxBytes` bytes
  /// (`StorageFailure::TooLarge`, read no further than the limit).
  virtual std::string ReadAllText(const std::string& fileName, std::size_t maxBytes) const = 0;
  /// The whole file, whatever its size; see the overload with a limit.
  std::string ReadAllText(const std::string& fileName) const { return ReadAllText(fileName, kNoSizeLimit); }
  /// Writes the whole file; the task ends on the main thread, or fails with a `StorageError`.
  virtual Task<> WriteAllTextAsync(std::string fileName, std::string text) = 0;
  /// Renames the file to a name no file has yet and returns that name, so that
  /// an unreadable file is kept for inspection and never overwritten. Throws
  /// `StorageError` when it cannot.
  virtual std::string MoveAside(const std::string& fileName) = 0;
};

}  // namespace Engine
