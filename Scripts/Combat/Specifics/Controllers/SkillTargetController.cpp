/*
 * Hands out random targets from a zone scanner's latest snapshot. Each pick rebuilds its
 * candidates from the scanner's list, so nothing is remembered between calls and the same target
 * may come up twice in a row. Both pickers start from the ground targets: one draws from them
 * directly, the other narrows them first.
 */
#include "Combat/Specifics/Controllers/SkillTargetController.h"

#include "Data/Basics/DataManager.h"
#include "Engine/Core/Random.h"
#include "Fundamentals/Basics/IAttributable.h"
#include "Game/Basics/Constants.h"
#include "Vocabulary/Attributes/AggroTargetEffectAttribute.h"
#include "Vocabulary/Attributes/CombatMarkers.h"
#include "Vocabulary/Tags/EquipmentsTags.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

void SkillTargetController::Construct(Data::DataManager& dataManager) {
  SetZoneScanner(dataManager.GetData<ZoneTargetScanner>(Game::Constants::SkillsZoneScanner));
}

TargetList SkillTargetController::GroundTargets() const {
  TargetList result;
  const ZoneTargetScanner* scanner = _zoneScanner.Get();
  if (scanner == nullptr) return result;
  for (ICombatTarget* target : scanner->Targets()) {
    // A target without an attribute container cannot carry the flying marker, so it counts as a
    // ground target.
    const Fundamentals::IAttributable* container = target->Attributable();
    if (container == nullptr || !container->ContainAttribute<Equipments::CharacteristicsTag, FlyingAttribute>())
      result.push_back(target);
  }
  return result;
}

ICombatTarget* SkillTargetController::RandomMember(const TargetList& targets) {
  if (targets.empty()) return nullptr;
  // The empty check above guards this index. For three targets the bounds passed are 0 and 3, so
  // the upper bound has to be exclusive.
  return targets[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(targets.size())))];
}

ICombatTarget* GroundTargetController::GetRandomTarget() { return RandomMember(GroundTargets()); }

ICombatTarget* BurgerTargetController::GetRandomTarget() {
  const TargetList ground = GroundTargets();
  TargetList preferred;
  for (ICombatTarget* target : ground) {
    const Fundamentals::IAttributable* container = target->Attributable();
    if (container && (container->ContainAttribute<Gameplay::EffectsTag, ImmuneAggroAttribute>() ||
                      container->ContainAttribute<Gameplay::EffectsTag, AggroTargetEffectAttribute>()))
      continue;
    preferred.push_back(target);
  }
  // When every ground target was passed over, the draw uses the full ground list, so null comes
  // back only when there are no ground targets.
  return RandomMember(preferred.empty() ? ground : preferred);
}

}  // namespace Implementations::Combat
