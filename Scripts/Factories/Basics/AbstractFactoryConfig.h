#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Serialization/ISerializable.h"
#include "Vocabulary/Interfaces/IFactory.h"

namespace Implementations::Factories {

/// The configuration-asset base of the factories that the registry hands out
/// (devices, units, projectiles).
class AbstractFactoryConfig : public Engine::Registered<AbstractFactoryConfig, Engine::ISerializable, IFactory> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Factories.AbstractFactoryConfig, Game";

  /// No fields of its own.
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Factories
