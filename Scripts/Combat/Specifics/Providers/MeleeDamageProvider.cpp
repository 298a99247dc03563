/*
 * Wraps the base hit builder with two additions: a damage-source label written to the source
 * container beforehand, and a hit position added to the finished hit afterwards. Both use the
 * container of the provider passed in, which need not be this one. Without a container neither is
 * added.
 */
#include "Combat/Specifics/Providers/MeleeDamageProvider.h"

#include <string>

#include "Combat/Specifics/Devices/Device.h"
#include "DpsManager/Specifics/Attributes/DamageSourceAttribute.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Fundamentals/Basics/AttributableExtensions.h"
#include "Fundamentals/Specifics/Attributes/IdAttribute.h"
#include "Fundamentals/Specifics/Attributes/TransformAttribute.h"
#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Items/Specifics/Attributes/ItemAttribute.h"
#include "Vocabulary/Attributes/GameplayPositions.h"
#include "Vocabulary/Attributes/UnitAttribute.h"

namespace Implementations::Combat {

using Fundamentals::DynamicsTag;
using Gameplay::ParametersTag;
using Gameplay::VariablesTag;

namespace {

// The first match wins: the owner's unit id for a device, then the source's own id, item and unit
// attributes, then the object name. A device without an owner, or whose owner has no unit
// attribute, falls through to its own attributes. The fixed text is left for a source that is not
// a component.
std::string DamageSourceId(Fundamentals::IAttributable& source) {
  if (auto* device = dynamic_cast<Device*>(&source)) {
    if (Fundamentals::IAttributable* owner = device->Owner())
      if (const auto unit = owner->GetAttribute<ParametersTag, Units::UnitAttribute>()) return unit->Value();
  }
  if (const auto id = source.GetAttribute<Fundamentals::StaticsTag, Fundamentals::IdAttribute>()) return id->Value();
  if (const auto item = source.GetAttribute<ParametersTag, Items::ItemAttribute>()) return item->Value();
  if (const auto unit = source.GetAttribute<ParametersTag, Units::UnitAttribute>()) return unit->Value();
  if (auto* component = dynamic_cast<Engine::Component*>(&source)) return component->GetGameObject().Name();
  return "Attributable";
}

}  // namespace

std::shared_ptr<AttackData> MeleeDamageProvider::GetBasicDamageData(const IDamageProvider& source, IDamageReceiver* target,
                                                                    float damageMultiplier) {
  if (Fundamentals::IAttributable* container = source.Source()) {
    // Must precede the base call, which takes the label from the source while building the hit. It
    // is rewritten on each call, so a change of owner shows in the next hit.
    auto label = Fundamentals::GetOrAddAttribute<DynamicsTag, DpsManager::DamageSourceAttribute>(*container);
    label->SetValue(DamageSourceId(*container));
  }
  std::shared_ptr<AttackData> attackData = AbstractDamageProvider::GetBasicDamageData(source, target, damageMultiplier);
  Fundamentals::IAttributable* container = source.Source();
  const auto transform = container ? container->GetAttribute<ParametersTag, Fundamentals::TransformAttribute>() : nullptr;
  // The attribute can outlast the transform it refers to, so the handle is checked too; otherwise
  // the hit gets no position here.
  if (transform && transform->Value().IsValid()) {
    auto position = std::make_shared<HitPositionAttribute>();
    position->SetValue(transform->Value().Get()->Position());
    attackData->AddAttribute<VariablesTag, HitPositionAttribute>(nullptr, position);
  }
  return attackData;
}

}  // namespace Implementations::Combat
