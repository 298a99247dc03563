/*
 * Bridges a value-changed event to an animator flag: enabling looks up the attribute and
 * subscribes, disabling unsubscribes and drops both the attribute and the token, so the next
 * enable starts with a fresh lookup.
 */
#include "Combat/Specifics/Weapons/CombatTargetAttributeHandler.h"

#include "Engine/Content/ObjectReferences.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Vocabulary/Attributes/CombatTargetAttribute.h"
#include "Vocabulary/Tags/GameplayTags.h"

namespace Implementations::Combat {

void CombatTargetAttributeHandler::OnEnable() {
  AttributeHandler::OnEnable();
  const Fundamentals::IAttributable* unit = GetAttributable();
  _combatTargetAttribute = unit ? unit->GetAttribute<Gameplay::VariablesTag, CombatTargetAttribute>() : nullptr;
  // An attribute added after this point is not picked up until the handler is enabled again.
  if (!_combatTargetAttribute) return;
  _changedToken = _combatTargetAttribute->OnValueChanged.Subscribe(
      [this](const Engine::ComponentHandle<Engine::Component>& target) {
        if (Engine::Animator* animator = _animator.Get()) animator->SetBool("HaveTarget", target.IsValid());
      },
      Liveness());
}

void CombatTargetAttributeHandler::OnDisable() {
  AttributeHandler::OnDisable();
  // Must run before the resets below, which drop the attribute and the token it needs.
  if (_combatTargetAttribute) _combatTargetAttribute->OnValueChanged.Unsubscribe(_changedToken);
  _combatTargetAttribute = nullptr;
  _changedToken = {};
}

void CombatTargetAttributeHandler::Serialize(Engine::JsonArchive& archive) {
  AttributeHandler::Serialize(archive);
  archive.Field("_animator", _animator);
}

}  // namespace Implementations::Combat
