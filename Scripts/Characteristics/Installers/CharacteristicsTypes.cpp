/*
 * Registers the numeric stat attributes and the interfaces they are used through, once the
 * attribute model is in place.
 */
#include "Characteristics/Installers/CharacteristicsTypes.h"

#include "Characteristics/Basics/ICharacteristic.h"
#include "Characteristics/Basics/IMainCharacteristic.h"
#include "Characteristics/Specifics/FloatCharacteristicAttribute.h"
#include "Characteristics/Specifics/IntCharacteristicAttribute.h"
#include "Characteristics/Specifics/PercentCharacteristicAttribute.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"

namespace Implementations::Characteristics {

void RegisterCharacteristicsTypes(Engine::TypeRegistry& registry) {
  Fundamentals::RegisterFundamentalsTypes(registry);
  // The two interfaces are listed beside the concrete attributes because they declare type names
  // and bases of their own.
  Engine::RegisterTypes<ICharacteristic, IMainCharacteristic, FloatCharacteristicAttribute, IntCharacteristicAttribute,
                        PercentCharacteristicAttribute>(registry);
}

}  // namespace Implementations::Characteristics
