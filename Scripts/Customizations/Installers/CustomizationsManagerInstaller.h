#pragma once

#include <string_view>

#include "Customizations/Basics/CustomizationsConfig.h"
#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"

namespace Implementations::Customizations {

/// Registers the customisations manager as an entry point with the named parameter "customizationsConfig".
class CustomizationsManagerInstaller
    : public Engine::Registered<CustomizationsManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Customizations.CustomizationsManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_customizationsConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::AssetPtr<CustomizationsConfig> _customizationsConfig;
};

}  // namespace Implementations::Customizations
