#pragma once

#include <memory>
#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"
#include "Factories/Basics/FactoriesConfig.h"

namespace Implementations::Factories {

/// Registers the factories registry as an entry point with the named parameter
/// "config". A units factory in the table also serves as the units components'
/// `IUnitsFactory`.
class FactoriesInstaller : public Engine::Registered<FactoriesInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Factories.FactoriesInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_config", a configuration asset by key; a read without the
  /// asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

  void SetConfig(std::shared_ptr<FactoriesConfig> config) { _config = std::move(config); }

 private:
  Engine::AssetPtr<FactoriesConfig> _config;
};

}  // namespace Implementations::Factories
