/*
 * Adds four registrations to the builder and creates nothing itself; the providers share one
 * interface, while the manager is registered under its own class.
 */
#include "Assets/Installers/AssetsManagerInstaller.h"

#include "Assets/Basics/AssetsManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Services/Assets/Specifics/ObjectInstantiateProvider.h"
#include "Services/Assets/Specifics/ReferenceInstantiateProvider.h"
#include "Services/Assets/Specifics/ReferenceLoadProvider.h"

namespace Implementations::Assets {

void AssetsManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  using namespace ::Services::Assets;
  builder.Register<ReferenceInstantiateProvider>(Engine::Lifetime::Scoped).As<IAssetsProvider>();
  builder.Register<ReferenceLoadProvider>(Engine::Lifetime::Scoped).As<IAssetsProvider>();
  builder.Register<ObjectInstantiateProvider>(Engine::Lifetime::Scoped).As<IAssetsProvider>();
  // The revoke queue lives inside the manager, so a second instance would hold contracts that the
  // first one's RevokeQueuedContracts never reaches.
  builder.Register<AssetsManager>(Engine::Lifetime::Singleton).AsSelf();
}

}  // namespace Implementations::Assets
