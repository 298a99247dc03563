/*
 * Makes the registry injectable as DataManager itself, the type that the providers' Construct asks
 * for.
 */
#include "Data/Installers/DataManagerInstaller.h"

#include "Data/Basics/DataManager.h"
#include "Engine/Injection/ContainerBuilder.h"

namespace Implementations::Data {

void DataManagerInstaller::Install(Engine::ContainerBuilder& builder) { builder.Register<DataManager>().AsSelf(); }

}  // namespace Implementations::Data
