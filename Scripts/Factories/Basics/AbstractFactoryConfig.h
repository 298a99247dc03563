#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Serialization/ISerializable.h"
#include "Vocabulary/Interfaces/IFactory.h"

namespace Implementations::Factories {

/// The configuration-asset base of the factories that the registry hands out
/// (devices, units, projectiles).
class AbstractFactoryConfig : public Engine::ISerializable, public IFactory {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Factories.AbstractFactoryConfig, Game";
  using RegisteredBases = Engine::BasesOf<AbstractFactoryConfig, Engine::ISerializable, IFactory>;

  /// No fields of its own.
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Factories
