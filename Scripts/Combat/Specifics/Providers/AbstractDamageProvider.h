#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Random.h"
#include "Engine/Core/Registered.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ComponentHandle.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Fundamentals/Specifics/Attributes/FloatAttribute.h"
#include "Vocabulary/Interfaces/AttackData.h"
#include "Vocabulary/Interfaces/IDamageProvider.h"
#include "Vocabulary/Interfaces/IDamageReceiver.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

/// The base of every damage-provider component. A hit is built from the source container
/// (`Source`): its `CharacteristicsTag` damage times the multiplier, doubled on a successful
/// double-damage roll, scaled by the explosion percent (and only then rounded, halves to even)
/// while the source carries an explosion marker, with the instant-kill roll, the attacker,
/// the aimed-at target, the damage-source label and the imposed statuses.
///
/// Content: "_attributable" (the source, a component implementing `IAttributable`; when
/// unset, the container on this object), "_includeToDPS" (bool, default true: label hits
/// with the source's damage-source id for the statistics).
class AbstractDamageProvider : public Engine::Registered<AbstractDamageProvider, Engine::Component, IDamageProvider> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.AbstractDamageProvider, Game";

  DamageEvent& OnDamageProvided() override { return _onDamageProvided; }
  Fundamentals::IAttributable* Source() const override;
  /// Builds a hit with `GetBasicDamageData`, delivers it, then raises `OnDamageProvided`; true.
  bool TryProvideDamage(IDamageReceiver& receiver, float damageMultiplier) override;
  /// Delivers a hit built elsewhere (an explosion's), then raises `OnDamageProvided`; true.
  virtual bool TryProvideDamage(IDamageReceiver& receiver, const std::shared_ptr<AttackData>& attackData);
  /// The hit built from the source of `source`; `target` is not read here.
  virtual std::shared_ptr<AttackData> GetBasicDamageData(const IDamageProvider& source, IDamageReceiver* target,
                                                         float damageMultiplier);

  /// Replaces the source (a component implementing `IAttributable`, or null for this object's own).
  void SetDamageSource(Engine::Component* source) { _attributable = Engine::ComponentHandle<Engine::Component>(source); }
  void SetIncludeToDps(bool include) { _includeToDPS = include; }
  bool IncludeToDps() const { return _includeToDPS; }

  /// A chance roll: true when the source holds a T under `VariablesTag` whose value v is
  /// above 0 and v > r for r drawn uniformly from 0 to 99; no draw without such a value.
  template <class T>
  static bool TryApplyAttribute(const Fundamentals::IAttributable& source) {
    const std::shared_ptr<T> chance = source.GetAttribute<Gameplay::VariablesTag, T>();
    if (!chance || !(chance->Value() > 0.0f)) return false;
    return chance->Value() > static_cast<float>(Engine::Random::Range(0, 100));
  }
  /// Puts the source's imposed statuses on the hit: its `ImposedStatusesAttribute` and a copy
  /// of every other status attribute, in list order; nothing without imposed statuses.
  static void GetStatusAttributes(const IDamageProvider& source, AttackData& attackData);

  void Serialize(Engine::JsonArchive& archive) override;

 protected:
  AbstractDamageProvider() = default;

 private:
  DamageEvent _onDamageProvided;
  Engine::ComponentHandle<Engine::Component> _attributable;
  bool _includeToDPS = true;
};

}  // namespace Implementations::Combat
