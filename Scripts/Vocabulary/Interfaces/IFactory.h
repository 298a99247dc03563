#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"

namespace Implementations::Factories {

/// What the factories registry holds: a factory of one kind of run-time object.
class IFactory {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Factories.IFactory, Game";
  using RegisteredBases = Engine::BasesOf<IFactory>;

  virtual ~IFactory() = default;
};

}  // namespace Implementations::Factories
