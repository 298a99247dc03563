/*
 * Turns a weapon towards whatever its owner is targeting. Awake starts a task that fetches the
 * owner's target attribute once, and Update reads that shared attribute each frame, so target
 * changes are seen without another lookup.
 */
#include "Gameplay/Specifics/Player/DeviceRotator.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Extensions/Specifics/TransformExtensions.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Gameplay {

void DeviceRotator::Awake() { FindOwnersTargetNextFrame().Forget(); }

Engine::Task<> DeviceRotator::FindOwnersTargetNextFrame() {
  co_await Engine::NextFrame(Engine::FramePhase::Update, DestroyCancellationToken());
  const Combat::Device* device = _device.Get();
  const Fundamentals::IAttributable* owner = device ? device->Owner() : nullptr;
  // Until this is set, Update returns early; a device without an owner at this moment leaves the
  // weapon unturned.
  if (owner) _combatTargetAttribute = owner->GetAttribute<VariablesTag, Combat::CombatTargetAttribute>();
}

void DeviceRotator::Update() {
  Combat::Device* device = _device.Get();
  if (!device || !_combatTargetAttribute) return;
  // The cast yields null both for an empty target and for an object of another type.
  const auto* target = dynamic_cast<const Combat::ICombatTarget*>(_combatTargetAttribute->Value().Get());
  if (!target) return;
  Engine::Transform& weapon = device->GetTransform();
  // The last argument is this frame's largest turn: 100 degrees a second over 0.02 s allows 2
  // degrees.
  Extensions::TransformExtensions::LookInDirection(weapon, target->CenterPosition() - weapon.Position(),
                                                   _rotationSpeed * Engine::Time::DeltaTime());
}

void DeviceRotator::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_device", _device);
  archive.Field("_rotationSpeed", _rotationSpeed);
}

}  // namespace Implementations::Gameplay
