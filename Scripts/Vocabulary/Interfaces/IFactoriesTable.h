#pragma once

#include <memory>
#include <vector>

#include "Vocabulary/Interfaces/IFactory.h"

namespace Implementations::Factories {

/// The run's table of factories as what uses a factory needs it: the factory objects
/// in table order (null entries included, empty without a table), and the first one
/// of a kind. The factories registry implements it; a handler takes this, not the
/// registry, so it needs no concrete factory.
class IFactoriesTable {
 public:
  virtual ~IFactoriesTable() = default;

  virtual std::vector<std::shared_ptr<IFactory>> Factories() const = 0;

  /// The first factory of the table that is a `T` (an interface or a class), or null.
  template <class T>
  std::shared_ptr<T> FindFactory() const {
    for (const auto& factory : Factories())
      if (auto typed = std::dynamic_pointer_cast<T>(factory)) return typed;
    return nullptr;
  }
};

}  // namespace Implementations::Factories
