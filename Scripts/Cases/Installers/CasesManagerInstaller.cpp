/*
 * Carries the configuration asset from serialized data into the container, where it becomes a
 * parameter of the cases manager.
 */
#include "Cases/Installers/CasesManagerInstaller.h"

#include <stdexcept>

#include "Cases/Basics/CasesManager.h"
#include "Database/Basics/DatabaseManager.h"
#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"

namespace Implementations::Cases {

void CasesManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // Stops the setup here, because the manager would accept a null configuration as an empty one
  // and every opening would give nothing.
  if (!_casesConfig) throw std::invalid_argument("CasesManagerInstaller: \"_casesConfig\" names no CasesConfig asset");
  builder.RegisterEntryPoint<CasesManager>().AsSelf().WithParameter("casesConfig", _casesConfig.Shared());
}

void CasesManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_casesConfig", _casesConfig, "a CasesConfig asset");
}

}  // namespace Implementations::Cases
