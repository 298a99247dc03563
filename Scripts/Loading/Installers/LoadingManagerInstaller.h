#pragma once

#include <string_view>

#include "Engine/Content/AssetPtr.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/IInstaller.h"
#include "Engine/Serialization/ISerializable.h"
#include "Loading/Basics/LoadingConfig.h"

namespace Implementations::Loading {

/// Installs `LoadingManager` as a single-instance entry point, resolvable as
/// itself, with its configuration as the named parameter "loadingConfig".
/// Content form: {"$type": "Implementations.Loading.LoadingManagerInstaller, Game",
/// "_loadingConfig": {"$asset": key}}.
class LoadingManagerInstaller
    : public Engine::Registered<LoadingManagerInstaller, Engine::ISerializable, Engine::IInstaller> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Loading.LoadingManagerInstaller, Game";

  /// Throws when no configuration asset is set.
  void Install(Engine::ContainerBuilder& builder) override;
  /// Reads or writes "_loadingConfig"; a read without the asset fails with file and path.
  void Serialize(Engine::JsonArchive& archive) override;

  void SetLoadingConfig(std::shared_ptr<LoadingConfig> config) { _loadingConfig = std::move(config); }

 private:
  Engine::AssetPtr<LoadingConfig> _loadingConfig;
};

}  // namespace Implementations::Loading
