/*
 * Drops the weapon a unit holds when the unit dies and puts it back when this component is next
 * enabled. The death event leads to Drop, which saves the device's parent and local pose in
 * _dropped, turns its physics on and moves it under the new parent. OnEnable reads that record
 * back, clears it, then subscribes for the next death. Disabling ends the subscription but keeps
 * the record, so a weapon can lie dropped across a disabled period.
 */
#include "Combat/Specifics/Health/DeathDropWeapon.h"

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Combat/Specifics/Attributes/GameplayReferences.h"
#include "Combat/Specifics/Devices/Device.h"
#include "Engine/Content/ObjectReferences.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Vocabulary/Interfaces/IUnit.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

namespace {
/// Switches the device between carried (collider off, body kinematic) and dropped.
void SetCarried(Device& device, bool carried) {
  // Either attribute may be missing or hold no live part; that half is then skipped and the other
  // still applies.
  if (auto collider = device.GetAttribute<Fundamentals::StaticsTag, ColliderAttribute>())
    if (Engine::Collider* found = collider->Value().Get()) found->SetEnabled(!carried);
  if (auto body = device.GetAttribute<Fundamentals::StaticsTag, RigidbodyAttribute>())
    if (Engine::RigidBody* found = body->Value().Get()) found->SetKinematic(carried);
}
}  // namespace

void DeathDropWeapon::SetUnit(Units::IUnit* unit) { _unit = Engine::ComponentHandle<Units::IUnit>(unit); }

void DeathDropWeapon::SetNewParent(Engine::Transform* parent) {
  _newParent = Engine::ComponentHandle<Engine::Transform>(parent);
}

void DeathDropWeapon::OnEnable() {
  if (_dropped) {
    if (Device* device = _dropped->device.Get()) {
      Engine::Transform& transform = device->GetGameObject().GetTransform();
      // The parent is set first because the local position and rotation that follow are measured
      // against it.
      transform.SetParent(_dropped->parent.Get(), false);
      transform.SetLocalPosition(_dropped->localPosition);
      transform.SetLocalRotation(_dropped->localRotation);
    }
    _dropped.reset();
  }
  Units::IUnit* unit = _unit.Get();
  if (unit == nullptr) return;
  // Remembers the unit that issued the token, so OnDisable unsubscribes from that one even if
  // SetUnit has changed _unit since.
  _subscribedTo = _unit;
  _deadToken = unit->SubscribeDead([this] { Drop(); }, Liveness());
  if (Device* device = HeldDevice()) SetCarried(*device, true);
}

void DeathDropWeapon::OnDisable() {
  if (Units::IUnit* unit = _subscribedTo.Get()) unit->UnsubscribeDead(_deadToken);
  _subscribedTo = {};
  _deadToken = {};
}

Device* DeathDropWeapon::HeldDevice() const {
  Units::IUnit* unit = _unit.Get();
  if (unit == nullptr) return nullptr;
  const auto attribute = unit->AsAttributable().GetAttribute<Gameplay::VariablesTag, DeviceAttribute>();
  return attribute ? attribute->Value().Get() : nullptr;
}

void DeathDropWeapon::Drop() {
  Device* device = HeldDevice();
  if (device == nullptr) return;
  Engine::Transform& transform = device->GetGameObject().GetTransform();
  // Must be recorded before the SetParent below, which replaces the parent and rewrites the local
  // pose.
  _dropped = Dropped{.device = Engine::ComponentHandle<Device>(device),
                     .parent = Engine::ComponentHandle<Engine::Transform>(transform.Parent()),
                     .localPosition = transform.LocalPosition(),
                     .localRotation = transform.LocalRotation()};
  SetCarried(*device, false);
  transform.SetParent(_newParent.Get(), true);
}

void DeathDropWeapon::Serialize(Engine::JsonArchive& archive) {
  archive.Field("_unit", _unit);
  archive.Field("_newParent", _newParent);
}

}  // namespace Implementations::Combat
