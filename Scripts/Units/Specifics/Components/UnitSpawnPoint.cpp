/*
 * Spawns a unit through the injected factory, watches it for a death marker and, if respawnable,
 * starts a timed wait that leads back to `Spawn`. The factory must be set by `Construct` before
 * the point is enabled. At most one unit is remembered at a time, with its handle and subscription
 * token set and cleared together.
 */
#include "Units/Specifics/Components/UnitSpawnPoint.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Vocabulary/Attributes/DeathAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Units {

void UnitSpawnPoint::OnEnable() {
  _cancellation.Begin();
  Spawn();
}

void UnitSpawnPoint::OnDisable() { _cancellation.End(); }

void UnitSpawnPoint::Spawn() {
  if (_unitsFactory == nullptr) {
    Engine::Log::Warning("{}: the spawn point has no units factory; it must be injected before it is enabled",
                         GetGameObject().Name());
    return;
  }
  SpawnFlow().Forget();
}

Engine::Task<> UnitSpawnPoint::SpawnFlow() {
  // Taken before the wait so that the code after it can tell whether this object still exists
  // before touching a member.
  const Engine::ComponentHandle<UnitSpawnPoint> self(this);
  const Engine::Transform& transform = GetGameObject().GetTransform();
  const Engine::ComponentHandle<Unit> unit =
      co_await _unitsFactory->Spawn(UnitKey(_unitToSpawn), transform.Position(), transform.Rotation(), nullptr);
  // The point may have been destroyed while the factory worked.
  if (!self.IsValid() || !unit.IsValid()) co_return;
  Remember(unit);
}

void UnitSpawnPoint::Remember(const Engine::ComponentHandle<Unit>& unit) {
  // Drops the watch on an earlier unit first; its token would be lost when overwritten below.
  Forget();
  _spawnedUnit = unit;
  _deathToken = unit->OnAttributeAdded.Subscribe(
      [this](const std::shared_ptr<Fundamentals::ITag>& tag, const std::shared_ptr<Fundamentals::IAttribute>& attribute) {
        if (tag->Id() != Fundamentals::TagOf<Gameplay::EffectsTag>() || !Fundamentals::IsInstance<Combat::DeathAttribute>(*attribute))
          return;
        // Ends the watch before the respawn starts, so a second death marker on the same unit
        // cannot start another one.
        Forget();
        if (_isRespawnable) RespawnEntities(_respawnTime);
      },
      Liveness());
}

void UnitSpawnPoint::Forget() {
  // A unit that is already destroyed took its event with it, so only the fields need clearing.
  if (Unit* unit = _spawnedUnit.Get()) unit->OnAttributeAdded.Unsubscribe(_deathToken);
  _spawnedUnit = {};
  _deathToken = {};
}

// The token comes from the current enable span, which ties the wait to it.
void UnitSpawnPoint::RespawnEntities(float time) { RespawnFlow(time, _cancellation.Token()).Forget(); }

Engine::Task<> UnitSpawnPoint::RespawnFlow(float time, Engine::CancellationToken token) {
  // A cancelled wait ends this task as cancelled, which is never logged.
  co_await Engine::Delay(time, token);
  Spawn();
}

void UnitSpawnPoint::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_unitToSpawn", _unitToSpawn);
  archive.Field("_isRespawnable", _isRespawnable);
  archive.Field("_respawnTime", _respawnTime);
}

}  // namespace Implementations::Units
