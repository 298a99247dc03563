#pragma once

#include <string_view>

#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Units/Specifics/Controllers/MeleeEnemyController.h"

namespace Engine {
class SplinePathComponent;
}

namespace Implementations::Data {
class DataManager;
}

namespace Implementations::Events {
class EventsManager;
}

namespace Implementations::AI {

/// The boss: the melee graph, and a watch on the attack zone. Each frame after the graph's
/// step, until it has announced itself, it finds the point of the "Attack Zone Path" (taken
/// from the scene-object registry at each enable) nearest to its own x; once its z is at or
/// below that point's z it fires `BossInAttackZoneEvent`, once per enabling. Without the
/// path (a level that has no boss zone) it never fires and warns once per enabling.
class BossEnemyController : public Engine::Registered<BossEnemyController, MeleeEnemyController>,
                            public Engine::Injectable<BossEnemyController> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.AI.BossEnemyController, Game";

  void Construct(Data::DataManager& dataManager, Events::EventsManager& eventsManager);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool IsInAttackZone() const { return _isInAttackZone; }

 private:
  void WatchAttackZone();

  Data::DataManager* _dataManager = nullptr;      ///< not owned; the run's registry
  Events::EventsManager* _eventsManager = nullptr;  ///< not owned; the run's event bus
  Engine::ComponentHandle<Engine::SplinePathComponent> _attackZonePath;
  float _closestPathPositionZ = 0.0f;
  bool _isInAttackZone = false;
};

}  // namespace Implementations::AI
