#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::DpsManager {

/// Registers the damage statistics as a single instance.
class DpsManagerInstaller : public Engine::IInstaller, public Engine::ISerializable {
 public:
  static constexpr std::string_view kTypeName = "Implementations.DpsManager.DpsManagerInstaller, Game";
  using RegisteredBases = Engine::BasesOf<DpsManagerInstaller, Engine::ISerializable, Engine::IInstaller>;

  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::DpsManager
