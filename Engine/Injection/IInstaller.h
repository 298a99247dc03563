#pragma once

namespace Engine {

class ContainerBuilder;

/// Registers a group of services into a container being built.
class IInstaller {
 public:
  virtual ~IInstaller() = default;
  /// Adds this installer's registrations to `builder`.
  virtual void Install(ContainerBuilder& builder) = 0;
};

}  // namespace Engine
