/*
 * Stores the table, then injects those of its factories that implement IInjectable; null entries
 * are passed over too, since dynamic_cast on a null pointer gives null.
 */
#include "Factories/Basics/FactoriesManager.h"

#include "Engine/Injection/IInjectable.h"
#include "Engine/Injection/Resolver.h"

namespace Implementations::Factories {

void FactoriesManager::Construct(std::shared_ptr<FactoriesConfig> config, Engine::Resolver& resolver) {
  _config = std::move(config);
  if (!_config) return;
  for (const auto& factory : _config->Factories())
    if (auto* injectable = dynamic_cast<Engine::IInjectable*>(factory.get())) resolver.Inject(*injectable);
}

}  // namespace Implementations::Factories
