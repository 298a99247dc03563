/*
 * Registers the loading manager in the container together with its configuration asset, and
 * refuses to install while that asset is unset.
 */
#include "Loading/Installers/LoadingManagerInstaller.h"

#include <stdexcept>
#include <string>

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Levels/Basics/LevelsManager.h"
#include "Loading/Basics/LoadingManager.h"
#include "UI/Basics/IUiManager.h"

namespace Implementations::Loading {

void LoadingManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // Reading already demands the asset, but SetLoadingConfig can still leave this pointer null, so
  // it is tested before anything is registered.
  if (!_loadingConfig)
    throw std::invalid_argument("LoadingManagerInstaller: \"_loadingConfig\" names no LoadingConfig asset");
  builder.RegisterEntryPoint<LoadingManager>().AsSelf().WithParameter("loadingConfig", _loadingConfig.Shared());
}

void LoadingManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_loadingConfig", _loadingConfig, "a LoadingConfig asset");
}

}  // namespace Implementations::Loading
