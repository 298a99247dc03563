#include "Converters/Installers/ConvertersTypes.h"

#include "Converters/Basics/IConvertor.h"

namespace Implementations::Converters {

void RegisterConvertersTypes(Engine::TypeRegistry& registry) {
  registry.Register<IConvertor>("Implementations.Converters.IConvertor, Game");
}

}  // namespace Implementations::Converters
