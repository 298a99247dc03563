#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Core/Event.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Fundamentals/Basics/IData.h"
#include "Vocabulary/Interfaces/AttackData.h"

namespace Implementations::Combat {

/// Whatever can be hurt: it takes hits (`AttackData`), applies its own protections and
/// announces each hit it accepted. Reached from a unit's `CombatTarget` and from hit colliders.
class IDamageReceiver {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.IDamageReceiver, Game";
  using RegisteredBases = Engine::BasesOf<IDamageReceiver>;
  using DamageEvent = Engine::Event<const std::shared_ptr<AttackData>&>;

  virtual ~IDamageReceiver() = default;

  /// Raised with every hit the receiver accepted, after it was applied.
  virtual DamageEvent& OnDamageReceived() = 0;
  /// The hurt unit or object; none by default, so small receivers stay small.
  virtual Fundamentals::IAttributable* Target() const { return nullptr; }
  /// Takes one hit; data that is not an `AttackData` is ignored.
  virtual void ReceiveDamage(const std::shared_ptr<Fundamentals::IData>& data) = 0;
  /// Takes a hit of `damage` with nothing else on it (no attacker, no source).
  virtual void ReceiveDamage(int damage);
};

}  // namespace Implementations::Combat
