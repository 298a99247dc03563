#include "Converters/Installers/ConvertersTypes.h"

#include "Converters/Basics/IConvertor.h"

void RegisterConvertersTypes(Engine::TypeRegistry& registry) {
  registry.Register<IConvertor>("Implementations.Converters.IConvertor, Game");
}
