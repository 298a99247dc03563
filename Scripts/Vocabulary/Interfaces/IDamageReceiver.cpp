/*
 * Wraps a bare damage number in an attack record and hands it to the data overload, which each
 * concrete receiver must implement itself.
 */
#include "Vocabulary/Interfaces/IDamageReceiver.h"

#include "Fundamentals/Specifics/Tags/AttributeModelTags.h"
#include "Vocabulary/Attributes/CharacteristicNumbers.h"

namespace Implementations::Combat {

void IDamageReceiver::ReceiveDamage(int damage) {
  auto attackData = std::make_shared<AttackData>();
  auto attribute = std::make_shared<Equipments::DamageAttribute>();
  // Maximum and value both take the damage: 25 is stored as 25 out of 25.
  attribute->SetMaxValue(static_cast<float>(damage));
  attribute->SetValue(static_cast<float>(damage));
  attackData->AddAttribute<Fundamentals::DynamicsTag, Equipments::DamageAttribute>(nullptr, attribute);
  ReceiveDamage(std::static_pointer_cast<Fundamentals::IData>(attackData));
}

}  // namespace Implementations::Combat
