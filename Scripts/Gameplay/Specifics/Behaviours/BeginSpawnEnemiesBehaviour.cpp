/*
 * Resolves the serialized spawner handle when the step runs and hands over to the spawner, without
 * awaiting anything.
 */
#include "Gameplay/Specifics/Behaviours/BeginSpawnEnemiesBehaviour.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Gameplay {

Engine::Task<bool> BeginSpawnEnemiesBehaviour::Execute(Engine::CancellationToken) {
  Spawners::EnemiesSpawnController* spawner = _enemiesSpawnController.Get();
  if (spawner == nullptr) {
    Engine::Log::Error("BeginSpawnEnemiesBehaviour: \"_enemiesSpawnController\" names no wave spawner");
    // False marks the step as failed, unlike the audio and analytics steps, which return true when
    // their target is missing.
    co_return false;
  }
  spawner->BeginSpawning();
  co_return true;
}

void BeginSpawnEnemiesBehaviour::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_enemiesSpawnController", _enemiesSpawnController);
}

}  // namespace Implementations::Gameplay
