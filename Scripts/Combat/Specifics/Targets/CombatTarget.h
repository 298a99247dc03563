#pragma once

#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Engine/Scene/Transform.h"
#include "Vocabulary/Interfaces/ICombatTarget.h"

namespace Implementations::Combat {

/// The one component through which a unit or object is aimed at. Its parts are
/// authored references: the unit's attribute container, the transform whose
/// position counts for distances, the centre that shots aim at and the damage
/// receiver. Two targets are the same target when they are the same component.
///
/// Content: "_attributable", "_transform", "_center", "_damageReceiver"
/// (references), "_priority" (int), "_radius" (metres).
class CombatTarget : public Engine::Component, public ICombatTarget {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.CombatTarget, Game";
  using RegisteredBases = Engine::BasesOf<CombatTarget, Engine::Component>;

  /// The container component, when it implements `IAttributable`; else null.
  Fundamentals::IAttributable* Attributable() const override;
  Engine::Transform* Transform() const override { return _transform.Get(); }
  /// The centre's world position; the target's position when no centre is set.
  glm::vec3 CenterPosition() const override;
  float Radius() const override { return _radius; }
  int Priority() const override { return _priority; }

  /// The component that takes the hits (it implements the damage-receiver interface), or null.
  Engine::Component* DamageReceiver() const { return _damageReceiver.Get(); }
  /// Overwrites the priority; content may bind it to a control or an animation event.
  void SetPriority(int priority) { _priority = priority; }

  void SetAttributable(Engine::Component* container) {
    _attributable = Engine::ComponentHandle<Engine::Component>(container);
  }
  void SetTransform(Engine::Transform* transform) {
    _transform = Engine::ComponentHandle<Engine::Transform>(transform);
  }
  void SetCenter(Engine::Transform* center) { _center = Engine::ComponentHandle<Engine::Transform>(center); }
  void SetDamageReceiver(Engine::Component* receiver) {
    _damageReceiver = Engine::ComponentHandle<Engine::Component>(receiver);
  }
  /// Metres, 0 or more.
  void SetRadius(float radius) { _radius = radius; }

  void Serialize(Engine::JsonArchive& archive) override;

 private:
  Engine::ComponentHandle<Engine::Component> _attributable;
  Engine::ComponentHandle<Engine::Transform> _transform;
  Engine::ComponentHandle<Engine::Transform> _center;
  Engine::ComponentHandle<Engine::Component> _damageReceiver;
  int _priority = 0;
  float _radius = 0.0f;
};

}  // namespace Implementations::Combat
