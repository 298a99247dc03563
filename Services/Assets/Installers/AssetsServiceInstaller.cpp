#include "Services/Assets/Installers/AssetsServiceInstaller.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Services/Assets/Specifics/AssetsService.h"

namespace Services::Assets {

void AssetsServiceInstaller::Install(Engine::ContainerBuilder& builder) {
  builder.RegisterInstance(std::make_shared<AssetsService>(_assetsProviders)).As<IAssetsService>();
}

void AssetsServiceInstaller::Construct(Engine::Resolver& resolver) {
  for (const std::shared_ptr<IAssetsProvider>& provider : _assetsProviders)
    if (provider) resolver.Inject(*provider);
}

void AssetsServiceInstaller::Serialize(Engine::JsonArchive& archive) { archive.Field("_assetsProviders", _assetsProviders); }

}  // namespace Services::Assets
