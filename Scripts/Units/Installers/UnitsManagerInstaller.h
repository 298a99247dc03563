#pragma once

#include <memory>
#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"
#include "Units/Basics/UnitsConfig.h"

namespace Implementations::Units {

/// Registers the units manager as a single instance (not an entry point) with the
/// named parameter "unitsConfig".
class UnitsManagerInstaller
    : public Engine::Registered<UnitsManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.UnitsManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_unitsConfig", a configuration asset by key; a read
  /// without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

  void SetUnitsConfig(std::shared_ptr<UnitsConfig> config) { _unitsConfig = std::move(config); }

 private:
  Engine::AssetPtr<UnitsConfig> _unitsConfig;
};

}  // namespace Implementations::Units
