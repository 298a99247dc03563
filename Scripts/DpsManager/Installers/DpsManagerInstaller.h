#pragma once

#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::DpsManager {

/// Registers the damage statistics as a single instance.
class DpsManagerInstaller : public Engine::IInstaller, public Engine::ISerializable {
 public:
  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::DpsManager
