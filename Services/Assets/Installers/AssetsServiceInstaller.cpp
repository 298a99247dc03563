#include "Services/Assets/Installers/AssetsServiceInstaller.h"

#include <string>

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

void AssetsServiceInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_assetsProviders", _assetsProviders);
  if (!archive.IsReading()) return;
  // The service routes every contract through this list: a null entry is refused where it is authored.
  for (std::size_t i = 0; i < _assetsProviders.size(); ++i)
    if (!_assetsProviders[i])
      archive.Fail("expected an assets provider at \"_assetsProviders\" entry " + std::to_string(i) + ", found null");
}

}  // namespace Services::Assets
