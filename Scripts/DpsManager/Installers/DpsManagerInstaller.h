/*
 * Declares the installer that puts the damage statistics into the container and takes part in
 * serialization under a fixed type name.
 */
#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::DpsManager {

/// Registers the damage statistics as a single instance.
class DpsManagerInstaller : public Engine::Registered<DpsManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.DpsManager.DpsManagerInstaller, Game";

  void Install(Engine::ContainerBuilder& builder) override;
  // The installer has no fields, so there is nothing to read or write.
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::DpsManager
