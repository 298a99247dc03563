#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Serialization/ISerializable.h"
#include "Services/Assets/Basics/IAssetsProvider.h"

namespace Services::Assets {

/// Installs the asset service over the authored provider list: one provider
/// object per contract class. Content form:
/// {"$type": "Services.Assets.AssetsServiceInstaller, Game", "_assetsProviders":
///  {"$values": [{"$type": "Services.Assets.ReferenceInstantiateProvider, Game"}, ...]}}.
class AssetsServiceInstaller
    : public Engine::Registered<AssetsServiceInstaller, Engine::ISerializable, Engine::IInstaller>,
      public Engine::Injectable<AssetsServiceInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Services.Assets.AssetsServiceInstaller, Game";

  /// Registers an `AssetsService` made from the provider list as `IAssetsService`.
  /// Throws when the list is malformed (a missing provider, two for one class).
  void Install(Engine::ContainerBuilder& builder) override;
  /// Injects every provider of the list, once the root scope is built.
  void Construct(Engine::Resolver& resolver);

  /// Reads or writes "_assetsProviders"; a null entry fails the read with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

  std::vector<std::shared_ptr<IAssetsProvider>>& AssetsProviders() { return _assetsProviders; }

 private:
  std::vector<std::shared_ptr<IAssetsProvider>> _assetsProviders;
};

}  // namespace Services::Assets
