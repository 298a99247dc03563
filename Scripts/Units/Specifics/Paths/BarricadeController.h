#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"

namespace Engine {
class SplinePathComponent;
}

namespace Implementations::Data {
class DataManager;
}

namespace Implementations::Units {

class Unit;

/// Publishes the barricade the player defends: when enabled it sets the player's
/// `BarricadePathAttribute` (under `ParametersTag`) to "_barricade", for the barricade
/// damage of explosions. The player comes from the registry (id "Player"), which must hold
/// it before the level's injection constructs this component.
///
/// Content: "_barricade" (a `SplinePathComponent`).
class BarricadeController : public Engine::Component, public Engine::Injectable<BarricadeController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.BarricadeController, Game";
  using RegisteredBases = Engine::BasesOf<BarricadeController, Engine::Component>;

  /// Takes the player's unit from the registry.
  void Construct(Data::DataManager& dataManager);

  void OnEnable() override;

  void SetBarricade(Engine::SplinePathComponent* barricade);
  void SetPlayer(Unit* player);

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::SplinePathComponent> _barricade;
  Engine::ComponentHandle<Unit> _player;
};

}  // namespace Implementations::Units
