#include "Assets/Installers/AssetsTypes.h"

#include "Assets/Installers/AssetsManagerInstaller.h"
#include "Engine/Injection/IInstaller.h"
#include "Services/Assets/Installers/AssetsServiceTypes.h"

namespace Implementations::Assets {

void RegisterAssetsTypes(Engine::TypeRegistry& registry) {
  ::Services::Assets::RegisterAssetsServiceTypes(registry);
  registry.Register<AssetsManagerInstaller>("Implementations.Assets.AssetsManagerInstaller, Game",
                                            Engine::Bases<Engine::ISerializable, Engine::IInstaller>{});
}

}  // namespace Implementations::Assets
