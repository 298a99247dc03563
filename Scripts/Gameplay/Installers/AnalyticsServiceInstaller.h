/*
 * Declares an installer that is both serializable and able to add the service to a container.
 */
#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Gameplay {

/// Registers the analytics service as a single instance.
class AnalyticsServiceInstaller
    : public Engine::Registered<AnalyticsServiceInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  // Spelled out by hand, so renaming the class or its namespace does not change this string.
  static constexpr std::string_view kTypeName = "Implementations.Gameplay.AnalyticsServiceInstaller, Game";

  void Install(Engine::ContainerBuilder& builder) override;
  // The installer has no fields, so there is nothing to read or write.
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Gameplay
