#pragma once

namespace Implementations::Factories {

/// What the factories registry holds: a factory of one kind of run-time object.
class IFactory {
 public:
  virtual ~IFactory() = default;
};

}  // namespace Implementations::Factories
