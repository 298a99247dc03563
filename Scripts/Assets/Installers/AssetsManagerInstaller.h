#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Assets {

/// Installs `AssetsManager` as one instance for the run, resolvable as itself,
/// and the three provider classes under `IAssetsProvider` with one instance per
/// scope (the service works with the providers of its own installer's list;
/// these registrations are for scopes that ask for providers). No fields.
class AssetsManagerInstaller
    : public Engine::Registered<AssetsManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Assets.AssetsManagerInstaller, Game";

  void Install(Engine::ContainerBuilder& builder) override;
  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Assets
