#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Registered.h"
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
/// damage of explosions. The player comes from the registry (id "Player"), at the level's
/// injection or, as it is spawned later, whenever it is registered; a barricade destroyed
/// without ever seeing a player logs a warning.
///
/// Content: "_barricade" (a `SplinePathComponent`).
class BarricadeController : public Engine::Registered<BarricadeController, Engine::Component>,
                            public Engine::Injectable<BarricadeController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Units.BarricadeController, Game";

  /// Takes the player's unit from the registry, now and whenever it is registered again.
  void Construct(std::shared_ptr<Data::DataManager> dataManager);

  void OnEnable() override;
  void OnDestroy() override;

  void SetBarricade(Engine::SplinePathComponent* barricade);
  void SetPlayer(Unit* player);
  /// Takes a newly registered player and, while enabled, publishes the barricade on it.
  void HandlePlayerReceiving(Unit* player);

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::SplinePathComponent> _barricade;
  Engine::ComponentHandle<Unit> _player;
  std::weak_ptr<Data::DataManager> _dataManager;
  bool _constructed = false;
  bool _playerSeen = false;
};

}  // namespace Implementations::Units
