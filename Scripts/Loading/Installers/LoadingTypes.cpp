#include "Loading/Installers/LoadingTypes.h"

#include "Assets/Installers/AssetsTypes.h"
#include "Engine/Injection/IInstaller.h"
#include "Fundamentals/Installers/SceneObjectTypes.h"
#include "Loading/Basics/LoadingConfig.h"
#include "Loading/Basics/LoadingData.h"
#include "Loading/Basics/LoadingParameters.h"
#include "Loading/Installers/LoadingManagerInstaller.h"
#include "UI/Installers/UiTypes.h"

namespace Implementations::Loading {

void RegisterLoadingTypes(Engine::TypeRegistry& registry) {
  using Engine::Bases;
  Assets::RegisterAssetsTypes(registry);
  Fundamentals::RegisterSceneObjectTypes(registry);
  UI::RegisterUiTypes(registry);
  registry.Register<LoadingParameters>("Implementations.Loading.LoadingParameters, Game", Bases<Engine::ISerializable>{});
  registry.Register<LoadingData>("Implementations.Loading.LoadingData, Game", Bases<Engine::ISerializable>{});
  registry.Register<LoadingConfig>("Implementations.Loading.LoadingConfig, Game", Bases<Engine::ISerializable>{});
  registry.Register<LoadingManagerInstaller>("Implementations.Loading.LoadingManagerInstaller, Game",
                                             Bases<Engine::ISerializable, Engine::IInstaller>{});
}

}  // namespace Implementations::Loading
