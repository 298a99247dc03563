/*
 * Makes the save store's installer, converter and configuration types known to the registry the
 * caller passes, in a single call.
 */
#include "Database/Installers/DatabaseTypes.h"

#include "Database/Basics/DatabaseConfig.h"
#include "Database/Installers/DatabaseManagerInstaller.h"
#include "Engine/Scene/ComponentRegistry.h"

namespace Implementations::Database {

void RegisterDatabaseTypes(Engine::TypeRegistry& registry) {
  Engine::RegisterTypes<DatabaseManagerInstaller, DatabaseConverter, DatabaseConfig>(registry);
}

}  // namespace Implementations::Database
