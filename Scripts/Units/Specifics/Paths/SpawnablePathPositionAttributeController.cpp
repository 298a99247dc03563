/*
 * Writes a path position into a unit's attribute through a detached coroutine started for each
 * spawned unit. `HandleUnitSpawned` starts `WritePosition`, which waits, checks that everything it
 * needs still exists, and then combines x and z from the path with the unit's height.
 */
#include "Units/Specifics/Paths/SpawnablePathPositionAttributeController.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Core/Random.h"
#include "Engine/Paths/SplinePathComponent.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Fundamentals/Specifics/Attributes/TransformAttribute.h"
#include "Units/Specifics/Components/Unit.h"
#include "Units/Specifics/Paths/PathController.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Units {

template <class TAttribute>
void SpawnablePathPositionAttributeController<TAttribute>::SetPath(Engine::SplinePathComponent* path) {
  _path = Engine::ComponentHandle<Engine::SplinePathComponent>(path);
}

template <class TAttribute>
void SpawnablePathPositionAttributeController<TAttribute>::HandleUnitSpawned(Unit& unit) {
  if (!IsActiveAndEnabled()) return;
  // A handle is passed, not the reference, because the unit may be destroyed during the wait.
  WritePosition(Engine::ComponentHandle<Unit>(&unit)).Forget();
}

template <class TAttribute>
Engine::Task<> SpawnablePathPositionAttributeController<TAttribute>::WritePosition(Engine::ComponentHandle<Unit> handle) {
  // The spawner places and dresses the unit over the frames after the spawn.
  co_await Engine::NextFrame(Engine::FramePhase::Update, DisableCancellationToken());
  // Both waits use the disable token, so disabling this component during either one ends the
  // coroutine.
  co_await Engine::NextFrame(Engine::FramePhase::Update, DisableCancellationToken());
  Unit* unit = handle.Get();
  const Engine::SplinePathComponent* path = _path.Get();
  if (unit == nullptr || !unit->IsActiveAndEnabled() || path == nullptr) co_return;
  // Looks the attribute up without adding it; its presence decides which units get a position.
  const auto slot = unit->template GetAttribute<Gameplay::VariablesTag, TAttribute>();
  if (!slot) co_return;
  // For a unit at x 3 and an offset of 0.5 the search uses 3.5; a path point (3.4, 0, 8) and a
  // height of 1.2 then give (3.4, 1.2, 8).
  const float x = unit->GetTransform().Position().x + Engine::Random::Range(_randomRange.x, _randomRange.y);
  const glm::vec3 point = PathController::GetClosestPathPosition(*path, x);
  // The unit's own height is the fallback when the attribute is absent or its transform is gone.
  float y = unit->GetTransform().Position().y;
  if (const auto transform = unit->template GetAttribute<Gameplay::ParametersTag, Fundamentals::TransformAttribute>())
    if (const Engine::Transform* held = transform->Value().Get()) y = held->Position().y;
  slot->SetValue(glm::vec3(point.x, y, point.z));
}

template <class TAttribute>
void SpawnablePathPositionAttributeController<TAttribute>::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_path", _path);
  archive.Field("_randomRange", _randomRange);
}

// The member templates are defined in this source file, so another attribute type needs its own
// instantiation here.
template class SpawnablePathPositionAttributeController<Combat::MoveTargetPositionAttribute>;
template class SpawnablePathPositionAttributeController<Combat::DashZonePositionAttribute>;

}  // namespace Implementations::Units
