#include "Status/Installers/StatusesManagerInstaller.h"

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Status/Basics/StatusesManager.h"

namespace Implementations::Status {

void StatusesManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // The manager has no initialise, post-initialise or dispose step: a plain single instance.
  builder.Register<StatusesManager>().AsSelf().WithParameter("statusesConfig", _statusesConfig.Shared());
}

void StatusesManagerInstaller::Serialize(Engine::JsonArchive& archive) { archive.Field("_statusesConfig", _statusesConfig); }

}  // namespace Implementations::Status
