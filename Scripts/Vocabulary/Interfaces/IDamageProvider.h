#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/BasesOf.h"
#include "Engine/Core/Event.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Vocabulary/Interfaces/AttackData.h"

namespace Implementations::Combat {

class IDamageReceiver;

/// What deals hits (a projectile, a melee weapon, an explosion): it builds an `AttackData`
/// from its source's values, hands it to a receiver and announces it.
class IDamageProvider {
 public:
  static constexpr std::string_view kTypeName = "Implementations.Combat.IDamageProvider, Game";
  using RegisteredBases = Engine::BasesOf<IDamageProvider>;
  using DamageEvent = Engine::Event<const std::shared_ptr<AttackData>&>;

  virtual ~IDamageProvider() = default;

  /// Raised with each delivered hit, after the receiver processed it.
  virtual DamageEvent& OnDamageProvided() = 0;
  /// The container whose values hits are built from, or null.
  virtual Fundamentals::IAttributable* Source() const = 0;
  /// Builds a hit with `damageMultiplier` and delivers it; false when the receiver is refused.
  virtual bool TryProvideDamage(IDamageReceiver& receiver, float damageMultiplier) = 0;
};

}  // namespace Implementations::Combat
