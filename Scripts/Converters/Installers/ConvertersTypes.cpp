/*
 * Hands the registry the convertor interface, the installer and both item convertors in a single
 * call, so another convertor class can be registered along with them by extending this list.
 */
#include "Converters/Installers/ConvertersTypes.h"

#include "Converters/Basics/IConvertor.h"
#include "Converters/Installers/ConvertorsManagerInstaller.h"
#include "Converters/Specifics/ItemConvertor.h"
#include "Converters/Specifics/ItemDataConvertor.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Implementations::Converters {

void RegisterConvertersTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterTypes<IConvertor, ConvertorsManagerInstaller, ItemConvertor, ItemDataConvertor>(registry);
}

}  // namespace Implementations::Converters
