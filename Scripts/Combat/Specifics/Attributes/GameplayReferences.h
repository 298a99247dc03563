#pragma once

#include <string_view>

#include "Combat/Specifics/Attributes/DeviceAttribute.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Vocabulary/Attributes/AttributeKinds.h"

namespace Engine {
class Collider;
class RigidBody;
class SplinePathComponent;
class Transform;
}  // namespace Engine

namespace Implementations::Combat {

/// References to scene objects, held by handles so that a destroyed object reads as
/// none. None of them is saved: the code that owns the object sets them at run time.

/// The unit's main weapon, under `VariablesTag`.
class MainDeviceAttribute
    : public Fundamentals::Cloneable<MainDeviceAttribute, DeviceAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.MainDeviceAttribute, Game";
};

/// The unit's second weapon, under `VariablesTag`.
class SecondDeviceAttribute
    : public Fundamentals::Cloneable<SecondDeviceAttribute, DeviceAttribute, Fundamentals::ClassEquality::Own> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.SecondDeviceAttribute, Game";
};

/// Under `ParametersTag` of the player unit: the barricade's path, set by the
/// barricade controller; explosions near its closest point damage the player.
class BarricadePathAttribute
    : public GameplayVariable<BarricadePathAttribute, Engine::ComponentHandle<Engine::SplinePathComponent>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.BarricadePathAttribute, Game";

  void Serialize(Engine::JsonArchive&) override {}
};

/// Under `ParametersTag` of turrets and supports: the player's transform, from which
/// their reach is measured.
class PlayerTransformAttribute
    : public GameplayVariable<PlayerTransformAttribute, Engine::ComponentHandle<Engine::Transform>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.PlayerTransformAttribute, Game";

  void Serialize(Engine::JsonArchive&) override {}
};

/// Under `StaticsTag` of devices: the weapon's own collider, disabled while held.
class ColliderAttribute : public GameplayVariable<ColliderAttribute, Engine::ComponentHandle<Engine::Collider>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.ColliderAttribute, Game";

  void Serialize(Engine::JsonArchive&) override {}
};

/// Under `StaticsTag` of devices: the weapon's rigid body, kinematic while held.
class RigidbodyAttribute : public GameplayVariable<RigidbodyAttribute, Engine::ComponentHandle<Engine::RigidBody>> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.RigidbodyAttribute, Game";

  void Serialize(Engine::JsonArchive&) override {}
};

}  // namespace Implementations::Combat
