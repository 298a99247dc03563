#include "Status/Installers/StatusTypes.h"

#include <string>

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Serialization/ISerializable.h"
#include "Fundamentals/Basics/IAttribute.h"
#include "Fundamentals/Installers/FundamentalsTypes.h"
#include "Status/Basics/AttributeController.h"
#include "Status/Basics/AttributeOperationData.h"
#include "Status/Basics/IAttributeController.h"
#include "Status/Basics/IImposedStatusesAttribute.h"
#include "Status/Basics/ImposedStatusesAttribute.h"
#include "Status/Basics/ImposedStatusesSelectedAttribute.h"
#include "Status/Basics/OperationData.h"
#include "Status/Specifics/AttributesController.h"

namespace Implementations::Status {

namespace {
std::string Name(const char* className) {
  return std::string("Implementations.Status.") + className + ", " + Fundamentals::kGameModule;
}
}  // namespace

void RegisterStatusTypes(Engine::TypeRegistry& registry) {
  using Engine::Bases;
  using Engine::ISerializable;
  using Fundamentals::IAttribute;

  registry.Register<OperationData>(Name("OperationData"), Bases<ISerializable>{});
  registry.Register<AttributeOperationData>(Name("AttributeOperationData"), Bases<ISerializable>{});
  registry.Register<IAttributeController>(Name("IAttributeController"));
  registry.Register<AttributeController>(Name("AttributeController"), Bases<IAttributeController, ISerializable>{});
  Engine::RegisterComponent<AttributesController>(registry, Name("AttributesController"), Bases<Engine::Component>{});

  registry.Register<IImposedStatusesAttribute>(Name("IImposedStatusesAttribute"));
  registry.Register<ImposedStatusesAttribute>(Name("ImposedStatusesAttribute"), Bases<IAttribute, IImposedStatusesAttribute>{});
  registry.Register<ImposedStatusesSelectedAttribute>(Name("ImposedStatusesSelectedAttribute"),
                                                      Bases<IAttribute, IImposedStatusesAttribute>{});
}

}  // namespace Implementations::Status
