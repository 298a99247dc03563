#pragma once

#include <string>

#include "Engine/Injection/IInitializable.h"
#include "Skills/Basics/ISkillsScale.h"

namespace Implementations::Items {
class ItemsManager;
}

namespace Implementations::Gear {

class EquipmentsUpgradeManager;
class IEquipmentsManager;

/// The player's figures from the worn items at their levels, computed on every request: the
/// main weapon's damage per second, the bag's damage multiplier, the armour and hat health,
/// and the scale the run's skills and supports take from the weapon's strength.
class StatsManager : public Engine::IInitializable, public Skills::ISkillsScale {
 public:
  void Construct(Items::ItemsManager& itemsManager, EquipmentsUpgradeManager& equipmentsUpgradeManager,
                 IEquipmentsManager& equipmentsManager);
  void Initialize() override {}

  /// The main weapon's upgraded damage per second; 0 without one.
  float GetDps() const;
  /// The first worn bag's upgraded multiplier; 1 without one.
  float GetBagModifier() const;
  float GetDpsWithModifiers() const { return GetDps() * GetBagModifier(); }
  /// Damage per second with the bag over the weapon type's reference damage per second; 1
  /// without a main weapon or when the reference is not above 0.
  float GetSkillsScale() const override;
  /// (bag multiplier - 1) x 100.
  float GetBagModifierInPercent() const { return (GetBagModifier() - 1.0f) * 100.0f; }
  /// The percentage as a whole number, halves away from zero, then "%": 1.25 gives "25%".
  std::string GetBagModifierInPercentString() const;
  /// The armour's and the hat's upgraded health, each truncated to a whole number, summed.
  int GetEquipmentHp() const;

 private:
  Items::ItemsManager* _itemsManager = nullptr;
  EquipmentsUpgradeManager* _equipmentsUpgradeManager = nullptr;
  IEquipmentsManager* _equipmentsManager = nullptr;
};

}  // namespace Implementations::Gear
