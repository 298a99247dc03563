#include "Characteristics/Installers/CharacteristicsTypes.h"

#include <string>

#include "Characteristics/Basics/ICharacteristic.h"
#include "Characteristics/Basics/IMainCharacteristic.h"
#include "Characteristics/Specifics/FloatCharacteristicAttribute.h"
#include "Characteristics/Specifics/IntCharacteristicAttribute.h"
#include "Characteristics/Specifics/PercentCharacteristicAttribute.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"

namespace Implementations::Characteristics {

namespace {
std::string Name(const char* className) {
  return std::string("Implementations.Characteristics.") + className + ", " + Fundamentals::kGameModule;
}
}  // namespace

void RegisterCharacteristicsTypes(Engine::TypeRegistry& registry) {
  using Engine::Bases;
  Fundamentals::RegisterFundamentalsTypes(registry);
  registry.Register<ICharacteristic>(Name("ICharacteristic"));
  registry.Register<IMainCharacteristic>(Name("IMainCharacteristic"));
  registry.Register<FloatCharacteristicAttribute>(Name("FloatCharacteristicAttribute"),
                                                  Bases<Fundamentals::FloatAttribute, ICharacteristic>{});
  registry.Register<IntCharacteristicAttribute>(Name("IntCharacteristicAttribute"),
                                                Bases<Fundamentals::IntAttribute, ICharacteristic>{});
  registry.Register<PercentCharacteristicAttribute>(Name("PercentCharacteristicAttribute"),
                                                    Bases<IntCharacteristicAttribute>{});
}

}  // namespace Implementations::Characteristics
