#pragma once

#include "Engine/Serialization/ISerializable.h"
#include "Factories/Basics/IFactory.h"

namespace Implementations::Factories {

/// The configuration-asset base of the factories that the registry hands out
/// (devices, units, projectiles).
class AbstractFactoryConfig : public Engine::ISerializable, public IFactory {
 public:
  /// No fields of its own.
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Factories
