#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Tasks/Task.h"

namespace Implementations::Spawners {
class EnemiesSpawnController;
}
namespace Implementations::Units {
class Unit;
}

namespace Implementations::Tutorial {

class TutorialManager;

/// Gives the drop lesson its drop: while "_tutorialSequence" is not passed, the
/// "_carrierNumber"-th enemy the spawner spawns (1 is the first) carries an item
/// (`WillDropItemAttribute` under `EffectsTag`), so its death drops one from the level's
/// table even on a run whose own drops are not unlocked yet. It marks one enemy only.
/// Content: "_tutorialSequence", "_enemiesSpawnController", "_carrierNumber" (1).
class TutorialDropCarrier : public Engine::Registered<TutorialDropCarrier, Engine::Component>,
                            public Engine::Injectable<TutorialDropCarrier> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Tutorial.TutorialDropCarrier, Game";

  void Construct(TutorialManager& tutorialManager);

  void SetSequence(std::string sequenceId) { _tutorialSequence = std::move(sequenceId); }
  void SetEnemiesSpawnController(Spawners::EnemiesSpawnController* spawner);
  void SetCarrierNumber(int number) { _carrierNumber = number; }
  const std::string& Sequence() const { return _tutorialSequence; }
  Spawners::EnemiesSpawnController* Spawner() const;

  void OnEnable() override;
  void OnDisable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::Task<> StartWhenConstructed();
  void OnUnitSpawned(Units::Unit& unit);
  void Unsubscribe();

  std::string _tutorialSequence;
  Engine::ComponentHandle<Spawners::EnemiesSpawnController> _enemiesSpawnController;
  int _carrierNumber = 1;

  TutorialManager* _tutorialManager = nullptr;
  int _spawned = 0;
  bool _isMarked = false;
  Engine::SubscriptionToken _spawnToken;
};

}  // namespace Implementations::Tutorial
