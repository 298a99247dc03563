#pragma once

#include <memory>
#include <string_view>

#include "DpsManager/Basics/DpsManager.h"
#include "Engine/Core/Registered.h"
#include "Engine/Injection/Injectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Vocabulary/Interfaces/AttackData.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"

namespace Implementations::Equipments {
class HealthAttribute;
}

namespace Implementations::Combat {

class LastAttackAttribute;

/// The damage receiver of units and objects. A hit on a live target is recorded as its last
/// attack first (so a controller that reacts to attackers sees it before the damage), then the
/// target's immortality, incoming-damage multiplier and instant-kill immunity apply, health is
/// lowered by the damage (unclamped; the health handler takes it from there), the damage is
/// added to the statistics under the hit's source label and `OnDamageReceived` is raised.
/// A dead target (`DeathAttribute` under `EffectsTag`) takes no hits and raises nothing.
///
/// Content: "_attributable" (the hurt container; when unset, the container on this object),
/// "_includeToDPS" (bool, default true).
class SimpleDamageReceiver : public Engine::Registered<SimpleDamageReceiver, Engine::Component, IDamageReceiver>,
                             public Engine::Injectable<SimpleDamageReceiver> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.SimpleDamageReceiver, Game";

  void Construct(DpsManager::DpsManager& dpsManager) { _dpsManager = &dpsManager; }

  DamageEvent& OnDamageReceived() override { return _onDamageReceived; }
  Fundamentals::IAttributable* Target() const override;
  using IDamageReceiver::ReceiveDamage;
  void ReceiveDamage(const std::shared_ptr<Fundamentals::IData>& data) override;

  /// The last accepted hit, or null.
  const std::shared_ptr<AttackData>& LastAttackData() const { return _lastAttackData; }
  void SetTarget(Engine::Component* target) { _attributable = Engine::ComponentHandle<Engine::Component>(target); }
  void SetIncludeToDps(bool include) { _includeToDPS = include; }

  void OnEnable() override;
  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  /// The receiver's own steps on an `AttackData`, after any filter of a derived kind.
  void ApplyDamage(const std::shared_ptr<AttackData>& attackData);

 private:
  void CacheAttributes();

  DamageEvent _onDamageReceived;
  Engine::ComponentHandle<Engine::Component> _attributable;
  bool _includeToDPS = true;
  std::shared_ptr<AttackData> _lastAttackData;
  std::shared_ptr<Equipments::HealthAttribute> _healthAttribute;
  std::shared_ptr<LastAttackAttribute> _lastAttackAttribute;
  DpsManager::DpsManager* _dpsManager = nullptr;  // the run's statistics; outlives the scene
};

}  // namespace Implementations::Combat
