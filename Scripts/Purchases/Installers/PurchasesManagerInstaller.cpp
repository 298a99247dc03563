/*
 * Holds the list of price handlers, registers them and the purchases manager with the container,
 * and later injects the handlers that ask for it. The list comes from the archive or from
 * SetPriceHandlers. It has to be filled before Install, which registers what it finds at that
 * moment.
 */
#include "Purchases/Installers/PurchasesManagerInstaller.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Purchases/Basics/PurchasesManager.h"

namespace Implementations::Purchases {

void PurchasesManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  for (const auto& handler : _priceHandlers) builder.RegisterInstance(handler).As<Services::Purchases::IPriceHandler>();
  builder.RegisterEntryPoint<PurchasesManager>().AsSelf();
}

void PurchasesManagerInstaller::Construct(Engine::Resolver& resolver) {
  // The handlers are registered as finished objects, so their dependencies are supplied here; one
  // that is not an IInjectable is skipped.
  for (const auto& handler : _priceHandlers)
    if (auto* injectable = dynamic_cast<Engine::IInjectable*>(handler.get())) resolver.Inject(*injectable);
}

void PurchasesManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_priceHandlers", _priceHandlers);
  if (!archive.IsReading()) return;
  // Entries are counted from 0 in the message, so a null in second place is reported as entry 1.
  for (std::size_t i = 0; i < _priceHandlers.size(); ++i)
    if (!_priceHandlers[i])
      archive.Fail("expected a price handler at \"_priceHandlers\" entry " + std::to_string(i) + ", found null");
}

}  // namespace Implementations::Purchases
