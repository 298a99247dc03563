/*
 * Wires the statuses manager into the injection container, passing it the configuration asset that
 * Serialize or SetStatusesConfig has put in place beforehand.
 */
#include "Status/Installers/StatusesManagerInstaller.h"

#include <stdexcept>
#include <string>

#include "Engine/Injection/ContainerBuilder.h"
#include "Engine/Serialization/JsonArchive.h"
#include "Status/Basics/StatusesManager.h"

namespace Implementations::Status {

void StatusesManagerInstaller::Install(Engine::ContainerBuilder& builder) {
  // A configuration given through SetStatusesConfig bypasses the required-field check of a read,
  // so the reference is tested here as well.
  if (!_statusesConfig)
    throw std::invalid_argument("StatusesManagerInstaller: \"_statusesConfig\" names no StatusesConfig asset");
  // The manager has no initialise, post-initialise or dispose step: a plain single instance.
  builder.Register<StatusesManager>().AsSelf().WithParameter("statusesConfig", _statusesConfig.Shared());
}

void StatusesManagerInstaller::Serialize(Engine::JsonArchive& archive) {
  archive.RequiredField("_statusesConfig", _statusesConfig, "a StatusesConfig asset");
}

}  // namespace Implementations::Status
