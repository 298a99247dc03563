#pragma once

#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"
#include "UI/Basics/UiConfig.h"

namespace Implementations::UI {

/// Installs `UiManager` as a single-instance entry point for the run,
/// resolvable as itself and as `IUiManager`, with its configuration as the
/// named parameter "uiConfig". Content form: {"$type":
/// "Implementations.UI.UiManagerInstaller, Game", "_uiConfig": {"$asset": key}}.
class UiManagerInstaller : public Engine::Registered<UiManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.UI.UiManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_uiConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

  void SetUiConfig(std::shared_ptr<UiConfig> config) { _uiConfig = std::move(config); }

 private:
  Engine::AssetPtr<UiConfig> _uiConfig;
};

}  // namespace Implementations::UI
