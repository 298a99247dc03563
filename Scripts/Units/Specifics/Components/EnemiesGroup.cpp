/*
 * Spreads a target found by one group member to the members without one, by listening to their
 * target attributes between enable and disable.
 */
#include "Units/Specifics/Components/EnemiesGroup.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Units {

using Target = Engine::ComponentHandle<Engine::Component>;

void EnemiesGroup::OnEnable() {
  for (const auto& handle : _units) {
    Unit* unit = handle.Get();
    // A handle whose unit is gone yields null and is skipped.
    if (unit == nullptr) continue;
    auto attribute = unit->GetAttribute<Gameplay::VariablesTag, Combat::CombatTargetAttribute>();
    if (!attribute) continue;
    const Engine::SubscriptionToken token =
        attribute->OnValueChanged.Subscribe([this](const Target& target) { HandleTargetChanges(target); }, Liveness());
    // The attribute is stored beside its token because OnDisable needs both to unsubscribe. Units
    // added while enabled are not heard until the next enable.
    _listening.push_back({std::move(attribute), token});
  }
}

void EnemiesGroup::OnDisable() {
  for (const Listening& listening : _listening) listening.attribute->OnValueChanged.Unsubscribe(listening.token);
  _listening.clear();
}

void EnemiesGroup::HandleTargetChanges(const Target& target) {
  if (!target.IsValid()) return;
  // A copy: giving a target announces it, which comes back here before this walk ends.
  const std::vector<Listening> members = _listening;
  // The check runs just before each write, which ends the recursion: if A's target reaches B, B's
  // announcement fills C, and the outer walk then skips C.
  for (const Listening& member : members)
    if (!member.attribute->HasTarget()) member.attribute->SetValue(target);
}

void EnemiesGroup::Serialize(Engine::JsonArchive& archive) { archive.Field("_units", _units); }

}  // namespace Implementations::Units
