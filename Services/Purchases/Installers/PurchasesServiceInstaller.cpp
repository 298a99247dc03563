/*
 * Binds the purchases service into the container, so code can ask for either IPurchasesService or
 * the concrete PurchasesService.
 */
#include "Purchases/Installers/PurchasesServiceInstaller.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "Purchases/Basics/PurchasesService.h"

namespace Services::Purchases {

void PurchasesServiceInstaller::Install(Engine::ContainerBuilder& builder) {
  builder.Register<PurchasesService>().As<IPurchasesService>().AsSelf();
}

}  // namespace Services::Purchases
