#pragma once

#include <string_view>

#include "Data/Specifics/DataProvider.h"
#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"
#include "Units/Specifics/Components/Unit.h"

namespace Implementations::Units {

/// Publishes its unit under its id in the scene-object registry, and removes
/// that entry when it is destroyed.
class UnitProvider : public Engine::Injectable<UnitProvider, Data::DataProvider<Unit>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.UnitProvider, Game";
  using RegisteredBases = Engine::BasesOf<UnitProvider, Engine::Component>;

  /// Keeps the registry; the publishing is the base layer's.
  void Construct(Data::DataManager& dataManager) { _dataManager = &dataManager; }

  void OnDestroy() override;

 private:
  Data::DataManager* _dataManager = nullptr;  // the run's registry, set by Construct
};

}  // namespace Implementations::Units
