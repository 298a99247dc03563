#include "Converters/Installers/ConvertersTypes.h"

#include "Converters/Basics/IConvertor.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Implementations::Converters {

void RegisterConvertersTypes(Engine::TypeRegistry& registry) { Engine::RegisterTypes<IConvertor>(registry); }

}  // namespace Implementations::Converters
