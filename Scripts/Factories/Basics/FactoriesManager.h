#pragma once

#include <memory>
#include <vector>

#include "Engine/Injection/IInitializable.h"
#include "Factories/Basics/FactoriesConfig.h"
#include "Vocabulary/Interfaces/IFactoriesTable.h"

namespace Engine {
class Resolver;
}

namespace Implementations::Factories {

/// The run's registry of factories: components ask it for the factory of an
/// exact class once, when they are injected, and keep that factory. Handlers
/// below the factories take it as an `IFactoriesTable` and ask for an interface.
class FactoriesManager : public Engine::IInitializable, public IFactoriesTable {
 public:
  /// Stores the table and injects every factory in it, in table order, so that
  /// each factory's own `Construct` gets its services.
  void Construct(std::shared_ptr<FactoriesConfig> config, Engine::Resolver& resolver);
  void Initialize() override {}

  /// The factory registered under exactly T (see `FactoriesConfig::GetFactory`);
  /// throws "No factory available with type {T}" when none is, or when no table is set.
  template <class T>
  std::shared_ptr<T> GetFactory() const {
    if (!_config) return FactoriesConfig().GetFactory<T>();
    return _config->GetFactory<T>();
  }

  const std::shared_ptr<FactoriesConfig>& Config() const { return _config; }
  /// The table's factory objects in table order; empty without a table.
  std::vector<std::shared_ptr<IFactory>> Factories() const override {
    return _config ? _config->Factories() : std::vector<std::shared_ptr<IFactory>>{};
  }

 private:
  std::shared_ptr<FactoriesConfig> _config;
};

}  // namespace Implementations::Factories
