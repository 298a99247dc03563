#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"

namespace Engine {

class ContainerBuilder;

/// Registers a group of services into a container being built.
class IInstaller {
 public:
  static constexpr std::string_view kTypeName = "Engine.IInstaller, Engine";
  using RegisteredBases = BasesOf<IInstaller>;

  virtual ~IInstaller() = default;
  /// Adds this installer's registrations to `builder`.
  virtual void Install(ContainerBuilder& builder) = 0;
};

}  // namespace Engine
