#pragma once

#include <string_view>
#include <vector>

namespace Implementations::Tutorial {

/// A scene component whose operations tutorial steps call by name (from content).
class ITutorialOperations {
 public:
  virtual ~ITutorialOperations() = default;
  /// Runs the operation called `name`; false, doing nothing, for a name it does not know.
  virtual bool CallOperation(std::string_view name) = 0;
  /// The names `CallOperation` knows, for content checks.
  virtual std::vector<std::string_view> OperationNames() const = 0;
};

}  // namespace Implementations::Tutorial
