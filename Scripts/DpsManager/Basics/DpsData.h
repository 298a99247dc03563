#pragma once

#include <string>
#include <string_view>

#include "Fundamentals/Basics/IData.h"

#include "Engine/Core/Registered.h"

namespace Implementations::DpsManager {

/// The damage recorded for one damage source during a level.
class DpsData : public Engine::Registered<DpsData, Implementations::Fundamentals::IData> {
 public:
  static constexpr std::string_view kTypeName = "Implementations.DpsManager.DpsData, Game";

  /// `activationTime`: scaled seconds since the start of the run at the first damage.
  DpsData(std::string id, float damage, float activationTime);

  /// The damage-source id.
  const std::string& Id() const { return _id; }
  /// The damage recorded so far.
  float Damage() const { return _damage; }
  /// Scaled seconds since the start of the run at the first damage.
  float ActivationTime() const { return _activationTime; }

  /// Adds to the damage recorded.
  void AddDamage(float damage);

  /// Damage divided by the scaled seconds from the first damage to `now`; 0 while no time
  /// has passed (the frame of the first hit), where the plain quotient is infinite or NaN.
  float DamagePerSecond(float now) const;

 private:
  std::string _id;
  float _damage = 0.0f;
  float _activationTime = 0.0f;
};

}  // namespace Implementations::DpsManager
